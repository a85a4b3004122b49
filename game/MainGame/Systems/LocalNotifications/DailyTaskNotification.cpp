#include "game/MainGame/Systems/LocalNotifications/DailyTaskNotification.h"

#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

namespace game {

void DailyTaskNotification::GenerateNotification() {
    LogNothingToAsk("the daily tasks cannot tell yet when they refresh or how many are left");
}

void DailyTaskNotification::Send(const TaskState& state) {
    LocalNotificationManager* manager = localNotificationManager();
    if (manager == nullptr) return;
    const int untilRefresh = WholeSeconds(state.untilRefresh);
    const int beforeEnd = untilRefresh - _notificationTimeBeforEndDayInSeconds;
    manager->SendNotification(_challengeRefreshNotificationData, untilRefresh);
    if (state.remainingTasks == 2) manager->SendNotification(_almostThereNotificationData, beforeEnd);
    if (state.remainingTasks == 0 && state.unclaimedTasks > 0 && !state.finalRewardCollected)
        manager->SendNotification(_unclaimedNotificationData, beforeEnd);
}

}  // namespace game
