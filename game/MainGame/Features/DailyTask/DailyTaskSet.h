#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/MainGame/DataManagement/Records/SetPlayerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/Task.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// The day's tasks at run time: one live Task per task record of the saved
/// set, counting on the action bus while it runs. It works on the saved
/// record itself (shared with DailyTaskManager's record), so every step is in
/// the record the manager saves from onDataChanged. A finished task pays its
/// reward here, at once; the grand reward is paid by DailyTaskManager's
/// claim. Made by DailyTaskManager at each Initialize and thrown away at the
/// next one; views hold it weakly, so a rebuild leaves them nothing stale.
class DailyTaskSet final {
public:
    std::vector<std::unique_ptr<Task>> tasks;      // one per task record, in order
    std::shared_ptr<SetPlayerData> setPlayerData;  // the wrapped record; may be empty

    engine::Event<> onDataChanged;  // a task's data changed, or the grand reward was claimed
    engine::Event<const TaskPlayerData&> onTaskComplete;  // once per finished task, before its reward is paid
    engine::Event<> onSetComplete;                        // a task finished and every task is done
    engine::Event<> onAllTaskRewardClaimed;               // a task was claimed and every task is claimed
    engine::Event<> onTaskStateChanged;                   // any task changed state
    engine::Event<TaskID, int, int> updateTaskProgress;   // id, current, target: every counted step

    /// Builds one task per record; running ones start listening. No record: an empty set.
    explicit DailyTaskSet(std::shared_ptr<SetPlayerData> data);
    ~DailyTaskSet() { ResetData(); }
    DailyTaskSet(const DailyTaskSet&) = delete;
    DailyTaskSet& operator=(const DailyTaskSet&) = delete;

    void ResetData();  // every task stops listening
    int GetCompletedTaskCount() const;
    int GetTotalTaskCount() const { return static_cast<int>(tasks.size()); }
    bool AreAllTaskComplete() const;  // true for an empty set
    bool AreAllTaskClaimed() const;
    bool IsAllRewardClaimed() const { return AreAllTaskClaimed(); }
    bool IsClaimed() const { return setPlayerData && setPlayerData->isClaimed; }
    /// Tasks are left, or the grand reward waits.
    bool IsNeedToShow() const { return !AreAllTaskComplete() || !IsClaimed(); }
    /// Every task done and the grand reward not paid yet.
    bool CanClaimGrandReward() const { return setPlayerData && AreAllTaskComplete() && !IsClaimed(); }
    int GetUnClaimedRewardCount() const;
    /// Rewards of unclaimed tasks in order, then, when the set is done and
    /// its grand reward unpaid, the grand rewards.
    std::vector<RewardPlayerData> GetUnclaimedRewards() const;
    /// Marks the grand reward paid and raises onDataChanged. The caller pays.
    void Claim();

private:
    void OnTaskComplete(const TaskPlayerData& task);
    void OnTaskRewardClaim();
    static void PlayRewardEffect(const RewardData& reward);
};

}  // namespace game
