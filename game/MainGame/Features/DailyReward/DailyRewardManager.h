#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/MainGame/Features/DailyReward/DailyRewardData.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSO.h"
#include "game/MainGame/Features/DailyReward/DailyRewardPlayerData.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class DailyRewardView;

/// The daily reward: a login calendar whose next day becomes claimable on the
/// first Initialize of a new local date and opens the calendar by itself.
/// Missed days wait; after a calendar's last day the next one starts. The
/// game manager calls Initialize at the first home arrival of a run and after
/// every experience-level change; the calendar view calls ClaimReward; the
/// reminders ask IsRewardAvailable. Owns the saved record and saves it after
/// each change. One manager in the start-up scene for the whole run.
class DailyRewardManager final : public Manager<DailyRewardManager> {
public:
    std::shared_ptr<DailyRewardDataSO> _dailyRewardDataSO;  // the remote record's asset; set by the scene

    /// Loads the record, shows the home button and, on a new date, makes the
    /// next day ready and opens the calendar in claim mode once the home is up.
    void Initialize();

    bool IsSufficientLevel() const;  // experience level >= unlockLevel
    bool IsRewardAvailable() const;  // ready and the level reached; false before a record is loaded
    int CurrentSet() const;          // the calendar index
    int GetDay() const;              // the next day to claim; 0 past the copied calendar's end
    bool IsSameDay() const;          // the reward was made ready on today's date
    /// The player's copy of the calendar, each day's rewards in order.
    std::vector<DailyRewardData> GetDailyRewardDatas() const;
    /// Records the claim of the ready day and saves; the view pays the rewards
    /// in the same frame. Nothing when no day is ready.
    void ClaimReward();

    /// The stored record, or a new one on calendar 0 when none is stored or
    /// the stored one cannot be shown (kept aside by DamagedSave).
    DailyRewardPlayerData LoadData() const;
    void SaveData() const;

    const std::optional<DailyRewardPlayerData>& PlayerData() const { return _dailyRewardPlayerData; }

    static DailyRewardView* View();

private:
    DailyRewardPlayerData NewRecord() const;
    void ShowHomeButton() const;
    static void OpenClaimView();

    std::optional<DailyRewardPlayerData> _dailyRewardPlayerData;  // none until an open Initialize
};

}  // namespace game
