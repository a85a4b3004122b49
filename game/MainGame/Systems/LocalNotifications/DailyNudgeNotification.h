#pragma once
#include <vector>

#include "engine/clock/DateTime.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/DailyNudgeNotificationSO.h"

namespace game {

/// A nudge at an hour of the local day: one reminder per asset, at the next
/// time the game clock shows that hour.
class DailyNudgeNotification final : public BaseNotification {
public:
    std::vector<DailyNudgeNotificationSO> _dailyNudgeNotificationSO;

    void GenerateNotification() override;

    /// Seconds from now to the next hour:00 of the local day (now itself when it is that moment).
    static int SecondsUntilHour(int hour, engine::DateTime now);
};

}  // namespace game
