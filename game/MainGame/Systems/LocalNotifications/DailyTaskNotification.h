#pragma once
#include "engine/clock/TimeSpan.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// The daily tasks: a reminder when they refresh, and, before the day ends,
/// one when two tasks are left or when finished tasks wait to be claimed.
class DailyTaskNotification final : public BaseNotification {
public:
    /// What the daily tasks say at the moment of the pause.
    struct TaskState {
        engine::TimeSpan untilRefresh;      // until the tasks refresh
        int remainingTasks = 0;             // still running
        int unclaimedTasks = 0;             // done, reward not claimed
        bool finalRewardCollected = false;  // the day's final reward
    };

    int _notificationTimeBeforEndDayInSeconds = 0;  // before the refresh, from 0
    BaseNotificationSO _challengeRefreshNotificationData;
    BaseNotificationSO _almostThereNotificationData;
    BaseNotificationSO _unclaimedNotificationData;

    /// The reminders for what the daily tasks say now.
    void GenerateNotification() override;
    /// The reminders for that state.
    void Send(const TaskState& state);
};

}  // namespace game
