/*
 * Adds raised amounts to the shared record and finishes the task once the target is reached. The
 * bus calls UpdateProgress, which reports the step and then calls Claim; Claim changes the state,
 * stops listening and only then tells the owner. The listening_ flag lets Claim, the owner and the
 * destructor each call ResetData without deregistering twice.
 */
#include "game/MainGame/Features/DailyTask/TaskEngine/Task.h"

#include "engine/core/Log.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"

namespace game {

Task::Task(std::shared_ptr<TaskPlayerData> data) : taskPlayerData(std::move(data)) {
    if (!taskPlayerData || taskPlayerData->taskState != TaskState::Running) return;
    TaskEngine* bus = TaskEngine::Instance();
    if (bus == nullptr) {
        engine::Log::Warning("task: no action bus to listen on");
        return;
    }
    // The bus holds this address: the destructor deregisters it.
    bus->RegisterAction(taskPlayerData->taskID, this,
                        [this](const BaseTaskTriggerData& payload) { UpdateProgress(payload); });
    listening_ = true;
}

bool Task::IsComplete() const {
    return taskPlayerData && (taskPlayerData->taskState == TaskState::Claimed ||
                              taskPlayerData->taskState == TaskState::Unclaimed);
}

bool Task::IsClaimed() const {
    return taskPlayerData && taskPlayerData->taskState == TaskState::Claimed;
}

void Task::UpdateProgress(const BaseTaskTriggerData& payload) {
    if (!taskPlayerData) return;
    TaskPlayerData& data = *taskPlayerData;
    data.taskCurrentProgress += payload.value;
    if (updateProgress) updateProgress(data.taskID, data.taskCurrentProgress, data.taskTotalProgress);
    // Tested after the step is reported: at 8 of 10, an amount of 5 is announced as 13 of 10, then
    // claimed.
    if (data.taskCurrentProgress >= data.taskTotalProgress) Claim();
    if (onDataChanged) onDataChanged();
}

void Task::SetTaskState(TaskState state) {
    if (!taskPlayerData) return;
    taskPlayerData->taskState = state;
    if (onTaskStateChanged) onTaskStateChanged();
}

void Task::Claim() {
    SetTaskState(TaskState::Claimed);
    // Has to come before onComplete, where DailyTaskSet pays the reward: a coin reward raises
    // CoinEarn, and a CoinEarn task still listening would count its own reward and claim again.
    ResetData();
    if (onComplete && taskPlayerData) onComplete(*taskPlayerData);
    if (onRewardClaim) onRewardClaim();
    if (onDataChanged) onDataChanged();
}

void Task::ResetData() {
    if (!listening_) return;
    listening_ = false;
    if (TaskEngine* bus = TaskEngine::Instance()) bus->DeregisterAction(taskPlayerData->taskID, this);
}

}  // namespace game
