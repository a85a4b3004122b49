#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"

namespace game {

/// One live task counting an action on the bus towards its target. Works on
/// the saved record it shares with its owner, which saves it from the
/// callbacks. A running task listens from construction until it is claimed,
/// reset or destroyed; a task in any other state never listens. Owned by the
/// feature that shows it; not copyable, since the bus knows it by address.
class Task final {
public:
    std::shared_ptr<TaskPlayerData> taskPlayerData;

    // Set by the owner; each may be empty.
    std::function<void(TaskID, int, int)> updateProgress;  // id, current progress, target
    std::function<void(const TaskPlayerData&)> onComplete;
    std::function<void()> onRewardClaim;
    std::function<void()> onDataChanged;
    std::function<void()> onTaskStateChanged;

    Task() = default;
    explicit Task(std::shared_ptr<TaskPlayerData> data);
    ~Task() { ResetData(); }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool IsComplete() const;
    bool IsClaimed() const;
    /// Adds the payload's amount (no cap); reaching the target claims the task.
    void UpdateProgress(const BaseTaskTriggerData& payload);
    void SetTaskState(TaskState state);
    /// Claimed, stops listening, then onComplete, onRewardClaim, onDataChanged.
    void Claim();
    /// Stops listening, as when the owner throws the task away.
    void ResetData();

private:
    bool listening_ = false;
};

}  // namespace game
