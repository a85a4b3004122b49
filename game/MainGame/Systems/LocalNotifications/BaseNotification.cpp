/*
 * Gives the reminder kinds their shared helpers: the manager lookup, the cut from a time span to
 * int seconds, and the log line for sending nothing.
 */
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

namespace game {

LocalNotificationManager* BaseNotification::localNotificationManager() const {
    return LocalNotificationManager::Instance();
}

int BaseNotification::WholeSeconds(engine::TimeSpan span) {
    const double seconds = std::trunc(span.TotalSeconds());
    // Clamped while still a double, since casting a value outside int's range is undefined
    // behaviour.
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

void BaseNotification::LogNothingToAsk(const std::string& what) const {
    engine::Log::Info("notifications: " + gameObject().name() + " sends nothing: " + what);
}

}  // namespace game
