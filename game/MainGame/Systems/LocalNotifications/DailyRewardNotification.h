#pragma once
#include "engine/clock/DateTime.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// The day's reward waits to be claimed: fires tomorrow, some hours after the
/// local day starts.
class DailyRewardNotification final : public BaseNotification {
public:
    int _notificationTimeAfterDayStartInHours = 0;  // from 0
    BaseNotificationSO _startNotificationData;

    /// Only while the day's reward waits to be claimed.
    void GenerateNotification() override;

    /// Seconds from now to tomorrow's local midnight plus the hours.
    static int SecondsToFire(int hoursAfterDayStart, engine::DateTime now);
};

}  // namespace game
