#pragma once
#include <string>

#include "engine/clock/TimeSpan.h"
#include "engine/core/Behaviour.h"

namespace game {

class LocalNotificationManager;

/// One kind of reminder: works out from a feature's state, or from authored
/// hours, when its notifications should fire, and sends them through the
/// manager. LocalNotificationManager calls GenerateNotification of every
/// kind, in content order, each time the game goes to the background. Kinds
/// live on child objects of the manager's object, built from content.
class BaseNotification : public engine::Behaviour {
public:
    virtual void GenerateNotification() = 0;

    LocalNotificationManager* localNotificationManager() const;

    /// Whole seconds in span, cut toward zero: what a reminder is sent with.
    static int WholeSeconds(engine::TimeSpan span);

protected:
    /// A kind that cannot say when to fire yet: one log line, nothing sent.
    void LogNothingToAsk(const std::string& what) const;
};

}  // namespace game
