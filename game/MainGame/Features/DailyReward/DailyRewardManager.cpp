/*
 * Decides when a calendar day becomes claimable and keeps the player's record of it. Initialize
 * loads the record, compares its stored date with today's and, when they differ, marks the day
 * ready, saves and queues the popup. The view later calls ClaimReward, which clears the ready
 * flag, moves on by one day or to the next calendar, and saves. The queries read the same optional
 * record, so before a successful Initialize they report no reward and day 0.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Features/DailyReward/DailyRewardView.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Why a saved record cannot be shown by the calendar; empty when it can.
std::string Unshowable(const DailyRewardPlayerData& record) {
    // lastClaimedDay may equal the number of days: that record is accepted, and GetDay reads it as
    // day 0.
    const int days = static_cast<int>(record.dailyRewardDayDatas.size());
    if (days == 0) return "its calendar has no day";
    if (days > DailyRewardDataSO::kMaxDays) return "its calendar has more days than the view shows";
    if (record.lastClaimedDay < 0 || record.lastClaimedDay > days)
        return "lastClaimedDay " + std::to_string(record.lastClaimedDay) + " lies outside its calendar";
    return "";
}

}  // namespace

DailyRewardView* DailyRewardManager::View() {
    return GameplayUIManager::TryGetView<DailyRewardView>();
}

void DailyRewardManager::Initialize() {
    engine::Log::Info("DailyRewardManager.Initialize()");
    // Leaves before anything is loaded, so with the feature off or the level too low the home
    // button is not shown here and no record is written.
    if (_dailyRewardDataSO == nullptr || !_dailyRewardDataSO->isDailyRewardEnabled || !IsSufficientLevel())
        return;
    // Read again on each call, replacing the record in memory; this relies on changes being saved
    // as soon as they are made.
    _dailyRewardPlayerData = LoadData();
    ShowHomeButton();
    const int day = GetDay();
    // A new record has no date, which differs from any text, so its first day becomes ready at
    // once. On the same date the view is only told the day, and no popup is queued.
    if (IsSameDay()) {
        if (DailyRewardView* view = View()) view->SetDay(day);
        return;
    }
    // lastClaimedDay is left alone: a day that was ready yesterday and not claimed is the one
    // offered again today.
    _dailyRewardPlayerData->IsRewardReady = true;
    _dailyRewardPlayerData->lastClaimDate = TimeHandler::TodayDateText();
    SaveData();
    OpenClaimView();
}

void DailyRewardManager::OpenClaimView() {
    // Queued once the home is up: the home's arrival closes every popup opened before it.
    OfferPopupOpener::OpenWhenHomeIsUp([] {
        // Everything is looked up when the callback runs, not when it is queued, since the reward
        // may have been claimed or the view destroyed in between.
        DailyRewardManager* manager = Instance();
        DailyRewardView* view = View();
        if (manager == nullptr || view == nullptr || !manager->IsRewardAvailable()) return;
        view->SetView(manager->GetDailyRewardDatas(), manager->GetDay(), true);
    });
}

void DailyRewardManager::ShowHomeButton() const {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    BaseHomeButton* button = home != nullptr ? home->dailyRewardButton.Get() : nullptr;
    if (button != nullptr) button->ShowButton();
}

bool DailyRewardManager::IsSufficientLevel() const {
    return _dailyRewardDataSO != nullptr && DataManager::ExperienceLevel() >= _dailyRewardDataSO->unlockLevel;
}

bool DailyRewardManager::IsRewardAvailable() const {
    // The level is tested again here because a record can stay loaded while the level or the
    // asset's unlockLevel changes.
    return _dailyRewardPlayerData.has_value() && _dailyRewardPlayerData->IsRewardReady && IsSufficientLevel();
}

int DailyRewardManager::CurrentSet() const {
    return _dailyRewardPlayerData ? _dailyRewardPlayerData->dailyRewardDataSetIndex : 0;
}

int DailyRewardManager::GetDay() const {
    if (!_dailyRewardPlayerData) return 0;
    const int days = static_cast<int>(_dailyRewardPlayerData->dailyRewardDayDatas.size());
    // With seven days, a lastClaimedDay of 3 gives index 3, the fourth day, and 7 gives 0, so the
    // result is a valid index whenever the calendar has days.
    return _dailyRewardPlayerData->lastClaimedDay >= days ? 0 : _dailyRewardPlayerData->lastClaimedDay;
}

bool DailyRewardManager::IsSameDay() const {
    return _dailyRewardPlayerData && _dailyRewardPlayerData->lastClaimDate == TimeHandler::TodayDateText();
}

std::vector<DailyRewardData> DailyRewardManager::GetDailyRewardDatas() const {
    std::vector<DailyRewardData> days;
    if (!_dailyRewardPlayerData) return days;
    // Built from the copy in the record rather than from the asset, so the days shown are the ones
    // the player started on.
    for (const DayRewardPlayerData& day : _dailyRewardPlayerData->dailyRewardDayDatas)
        days.push_back(DailyRewardData{RewardData::ParseRewardDataList(day.rewardPlayerDatas)});
    return days;
}

void DailyRewardManager::ClaimReward() {
    if (!_dailyRewardPlayerData || !_dailyRewardPlayerData->IsRewardReady) {
        engine::Log::Warning("DailyRewardManager: a claim with no day ready is ignored");
        return;
    }
    DailyRewardPlayerData& record = *_dailyRewardPlayerData;
    // Clearing the flag makes a second claim stop at the guard above until Initialize meets
    // another date.
    record.IsRewardReady = false;
    record.lastClaimedDay += 1;
    // On a seven-day calendar the claim of index 6 raises the count to 7 and ends it; earlier
    // claims go straight to the save.
    if (record.lastClaimedDay >= static_cast<int>(record.dailyRewardDayDatas.size())) {
        // The next calendar; a list that shrank since the index was taken wraps too.
        const int calendars = _dailyRewardDataSO != nullptr
                                  ? static_cast<int>(_dailyRewardDataSO->dailyRewardDataSet.size())
                                  : 0;
        record.lastClaimedDay = 0;
        // With three calendars index 1 moves to 2, and 2 wraps to 0. Without an asset the count is
        // 0, so the index becomes 0 and the copied days stay, which repeats the same calendar.
        record.dailyRewardDataSetIndex =
            record.dailyRewardDataSetIndex + 1 >= calendars ? 0 : record.dailyRewardDataSetIndex + 1;
        if (_dailyRewardDataSO != nullptr)
            record.StoreDailyRewardDataSet(
                _dailyRewardDataSO->GetDailyRewardDataSet(record.dailyRewardDataSetIndex));
    }
    SaveData();
}

// Without an asset the record has no days, and the view refuses to show such a calendar.
DailyRewardPlayerData DailyRewardManager::NewRecord() const {
    return _dailyRewardDataSO != nullptr ? DailyRewardPlayerData(_dailyRewardDataSO->GetDailyRewardDataSet(0))
                                         : DailyRewardPlayerData{};
}

DailyRewardPlayerData DailyRewardManager::LoadData() const {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    const std::optional<std::string> text =
        saves != nullptr ? saves->GetDailyRewardPlayerData() : std::nullopt;
    if (!text || engine::json::IsNothing(*text)) return NewRecord();
    // Members that do not read keep their defaults; a record the calendar
    // cannot show starts over on calendar 0. Either way the text is kept aside.
    engine::json::Saved<DailyRewardPlayerData> saved = engine::json::ReadSaved<DailyRewardPlayerData>(*text);
    // Worked out before the value is moved from below. A record can be readable and still fail
    // here, or be damaged and still pass with defaults in place of the bad members.
    const std::string unshowable = Unshowable(saved.value);
    if (saved.Damaged() || !unshowable.empty())
        DamagedSave::Keep(PrefsKeys::DAILY_REWARD_PLAYER_DATA, *text,
                          saved.Damaged() ? engine::json::detail::JoinProblems(saved.problems) : unshowable);
    if (!unshowable.empty()) return NewRecord();
    DailyRewardPlayerData record = std::move(saved.value);
    const int calendars =
        _dailyRewardDataSO != nullptr ? static_cast<int>(_dailyRewardDataSO->dailyRewardDataSet.size()) : 0;
    // Only the place in the rotation is reset; the copied days and the progress in them are kept,
    // so the player finishes the current calendar.
    if (record.dailyRewardDataSetIndex < 0 || record.dailyRewardDataSetIndex >= calendars)
        record.dailyRewardDataSetIndex = 0;
    return record;
}

void DailyRewardManager::SaveData() const {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    // Without a record nothing is written, so a stored one is not overwritten by an empty one.
    if (saves == nullptr || !_dailyRewardPlayerData) return;
    saves->SaveDailyRewardPlayerData(engine::json::Write(*_dailyRewardPlayerData));
}

}  // namespace game
