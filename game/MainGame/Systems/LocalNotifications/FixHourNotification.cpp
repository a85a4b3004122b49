/*
 * Schedules one reminder per listed asset, each independent of the others.
 */
#include "game/MainGame/Systems/LocalNotifications/FixHourNotification.h"

#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

namespace game {

void FixHourNotification::GenerateNotification() {
    LocalNotificationManager* manager = localNotificationManager();
    if (manager == nullptr) return;
    // 24 hours become 86400 seconds; 0 hours stay 0, which the manager drops as under one second.
    for (const FixHourNotificationSO& asset : _fixHourNotificationSOs)
        manager->SendNotification(asset, asset.delayHourOfNotification * 3600);
}

}  // namespace game
