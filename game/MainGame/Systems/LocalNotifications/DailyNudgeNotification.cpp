/*
 * Sends one reminder per authored nudge, delayed until its hour next comes; the clock is read
 * once, so the delays count from the same moment.
 */
#include "game/MainGame/Systems/LocalNotifications/DailyNudgeNotification.h"

#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {

void DailyNudgeNotification::GenerateNotification() {
    LocalNotificationManager* manager = localNotificationManager();
    if (manager == nullptr) return;
    const engine::DateTime now = CustomTime::Now();
    for (const DailyNudgeNotificationSO& nudge : _dailyNudgeNotificationSO)
        manager->SendNotification(nudge, SecondsUntilHour(nudge.timeOfNotification, now));
}

int DailyNudgeNotification::SecondsUntilHour(int hour, engine::DateTime now) {
    int seconds = hour * 3600 - WholeSeconds(now.TimeOfDay());
    // At 20:00 an hour of 9 gives 32400 - 72000 = -39600, and the added day makes 46800, or 13
    // hours.
    if (seconds < 0) seconds += 24 * 3600;
    return seconds;
}

}  // namespace game
