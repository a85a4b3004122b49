#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskID.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// A task as authored: the action counted, the target and the reward.
struct TaskData {
    TaskID taskID = TaskID::None;
    int taskTotalProgress = 0;
    RewardData rewardData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskData, taskID, taskTotalProgress, rewardData)

/// A task as remote configuration gives it.
struct TaskConfigData {
    TaskID taskID = TaskID::None;
    int taskTotalProgress = 0;
    RewardPlayerData rewardPlayerData;

    static TaskConfigData From(const TaskData& data) {
        return TaskConfigData{data.taskID, data.taskTotalProgress, data.rewardData.ToPlayerData()};
    }
    TaskData ToTaskData() const { return TaskData{taskID, taskTotalProgress, RewardData(rewardPlayerData)}; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskConfigData, taskID, taskTotalProgress, rewardPlayerData)

/// One task as saved by the feature that owns it. Progress may pass the target.
struct TaskPlayerData {
    TaskID taskID = TaskID::None;
    TaskState taskState = TaskState::None;
    int taskTotalProgress = 0;
    int taskCurrentProgress = 0;
    RewardPlayerData rewardPlayerData;

    /// A fresh running task with no progress.
    static TaskPlayerData From(const TaskData& data) {
        return TaskPlayerData{data.taskID, TaskState::Running, data.taskTotalProgress, 0,
                              data.rewardData.ToPlayerData()};
    }
    TaskData ToTaskData() const { return TaskData{taskID, taskTotalProgress, RewardData(rewardPlayerData)}; }
    bool operator==(const TaskPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskPlayerData, taskID, taskState, taskTotalProgress,
                                                taskCurrentProgress, rewardPlayerData)

}  // namespace game
