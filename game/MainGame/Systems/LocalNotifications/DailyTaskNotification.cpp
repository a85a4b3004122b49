/*
 * Turns the state of the daily tasks into delayed reminders. GenerateNotification takes a snapshot
 * from the task manager, and Send decides from it alone, so any state can be passed in directly.
 * At most two reminders result, because the two day-end cases need different counts of remaining
 * tasks.
 */
#include "game/MainGame/Systems/LocalNotifications/DailyTaskNotification.h"

#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

namespace game {

void DailyTaskNotification::GenerateNotification() {
    // Without the feature the time left is zero: the reminders are under a second and dropped.
    DailyTaskManager* tasks = DailyTaskManager::Instance();
    if (tasks == nullptr) return;
    Send({tasks->GetRemainingRefreshTime(), tasks->GetNumberOfRemainingTask(),
          tasks->GetNumberOfUnclaimedTask(), tasks->IsFinalRewardCollected()});
}

void DailyTaskNotification::Send(const TaskState& state) {
    LocalNotificationManager* manager = localNotificationManager();
    if (manager == nullptr) return;
    const int untilRefresh = WholeSeconds(state.untilRefresh);
    // With 7200 s left and a lead of 3600 this gives 3600. With 1800 s left it gives -1800, which
    // the manager drops.
    const int beforeEnd = untilRefresh - _notificationTimeBeforEndDayInSeconds;
    manager->SendNotification(_challengeRefreshNotificationData, untilRefresh);
    if (state.remainingTasks == 2) manager->SendNotification(_almostThereNotificationData, beforeEnd);
    if (state.remainingTasks == 0 && state.unclaimedTasks > 0 && !state.finalRewardCollected)
        manager->SendNotification(_unclaimedNotificationData, beforeEnd);
}

}  // namespace game
