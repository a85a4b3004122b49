/*
 * Sends a reminder for a set number of hours into the next day, but only while the manager reports
 * a reward available.
 */
#include "game/MainGame/Systems/LocalNotifications/DailyRewardNotification.h"

#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {

void DailyRewardNotification::GenerateNotification() {
    LocalNotificationManager* manager = localNotificationManager();
    DailyRewardManager* reward = DailyRewardManager::Instance();
    if (manager == nullptr || reward == nullptr || !reward->IsRewardAvailable()) return;
    manager->SendNotification(_startNotificationData,
                              SecondsToFire(_notificationTimeAfterDayStartInHours, CustomTime::Now()));
}

int DailyRewardNotification::SecondsToFire(int hoursAfterDayStart, engine::DateTime now) {
    // Counts from tomorrow's midnight: with 10 hours, 21:00 today gives 13 hours or 46800 seconds,
    // and 01:00 gives 33 hours, not 9.
    const engine::DateTime fire = now.Date().AddDays(1).AddHours(hoursAfterDayStart);
    return WholeSeconds(fire - now);
}

}  // namespace game
