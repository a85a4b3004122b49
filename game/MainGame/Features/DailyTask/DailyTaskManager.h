#pragma once
#include <memory>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/core/Event.h"
#include "game/MainGame/DataManagement/Records/DailyTaskSystemPlayerData.h"
#include "game/MainGame/Features/DailyTask/DailyTaskDataSO.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSet.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class DailyTaskMiniView;
class DailyTaskPopup;

/// The daily tasks: one authored set of action-bus goals per local day of
/// the game clock, each task paying as it finishes, the set's grand reward
/// claimed from the board's widget or the task popup, and one left unclaimed
/// paid at the next day's roll. Owns the saved record ("DailyTaskPlayerData")
/// and the runtime set, which it rebuilds at each Initialize; the views show
/// them and call back for the claim. The game manager calls it on level
/// changes and board entries; the board calls Initialize as it starts. One
/// manager on "FeatureManagers" for the whole run.
class DailyTaskManager final : public Manager<DailyTaskManager> {
public:
    std::shared_ptr<DailyTaskDataSO>
        _dailyTaskDataSO;  // shared with DailyTaskConfig; set by the scene builder

    void Initialize();  // activation and the day's roll
    bool IsItReadyToActive() const;
    bool IsSystemActive() const { return isSystemActive_; }
    void OnLevelChange(int level);  // at the unlock level: initialises and queues the announcement
    void OnCoreGamePlayStart();     // shows or hides the board widget
    void OnTimerOver() { Initialize(); }

    /// The runtime set; empty while the feature never ran this start.
    std::shared_ptr<DailyTaskSet> GetDailyTaskSet() const { return _dailyTaskSet; }
    int CurrentTaskSetIndex() const;
    /// Past the last set the rotation goes on with set 1: set 0 is the first day's only.
    void SetCurrentTaskSetIndex(int value);
    const DailyTaskSetData* CurrentTaskSet() const;
    engine::DateTime EndTime() const;  // the local midnight that ends the set's day
    /// Until EndTime on the game clock; negative past it without a roll; zero without a record.
    engine::TimeSpan GetRemainingRefreshTime() const;
    int GetNumberOfUnclaimedTask() const;
    int GetNumberOfRemainingTask() const;
    bool IsFinalRewardCollected() const;

    /// The one claim of the grand reward, for the widget and the popup alike:
    /// only when every task is done and it is unpaid, it marks the set claimed
    /// and credits the whole list, merged by id, in this frame, then queues the
    /// grand-reward popup. The list paid; empty when refused.
    std::vector<RewardData> ClaimGrandReward();

    void UpdateTaskProgress(TaskID id, int current, int total);
    void SaveData();
    const DailyTaskSystemPlayerData* PlayerData() const { return _dailyTaskSystemPlayerData.get(); }

    engine::Event<> onSetRebuilt;  // after each Initialize that built a set: views rebind

    static DailyTaskMiniView* MiniView();
    static DailyTaskPopup* Popup();

private:
    void LoadData();
    void BuildSet();
    void AssignSet();
    void PayUnclaimedRewards();
    void HandSetToPopup();
    int SetCount() const;

    bool isSystemActive_ = false;
    std::shared_ptr<DailyTaskSystemPlayerData> _dailyTaskSystemPlayerData;  // none until the first activation
    std::shared_ptr<DailyTaskSet> _dailyTaskSet;
    std::vector<engine::Subscription> setSubscriptions_;  // on the current set
};

}  // namespace game
