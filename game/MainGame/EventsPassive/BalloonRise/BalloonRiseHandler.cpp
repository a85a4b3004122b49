/*
 * Runs the balloon event from its saved record to its close. Init loads the record, fits it to the
 * weekly window and starts the run or shows its end; entering the board then hooks up the spawn
 * triggers that earn balloons. Collected points wait in remainingPointToAdd until they are moved
 * into progressPoint, and GiveReward derives the claimed milestone from their sum. EndEvent marks
 * the run as over and allows leftover balloons to be exchanged once, and ResetEvent clears the
 * record when the window has passed.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/BalloonRiseAnalytics.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseEventButton.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseProgressView.h"
#include "game/MainGame/EventsPassive/EventItemConversion.h"
#include "game/MainGame/EventsPassive/WeeklyEventWindow.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/SpawnItemByEnergyTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr const char* kRewardsTitle = "Rewards";

bool IsBoardOpen() {
    return GameManager::IsCoreGameplayActive() && BoardManager::Instance() != nullptr;
}

}  // namespace

void BalloonRiseHandler::OnDestroy() {
    // The task registration is dropped before the base class tears the manager down.
    ListenToSpawns(false);
    Manager<BalloonRiseHandler>::OnDestroy();
}

bool BalloonRiseHandler::IsEventAvailable() const {
    return balloonRiseSO != nullptr && balloonRiseSO->eventActivateData.isEnable &&
           ExperienceLevel() >= UnlockLevel();
}

int BalloonRiseHandler::UnlockLevel() const {
    return balloonRiseSO != nullptr ? balloonRiseSO->eventActivateData.unlockLevel : 0;
}

// The start is inclusive and the end exclusive: in a window from 10:00 to 12:00 the event runs at
// 10:00 but no longer at 12:00. The end flag stops it earlier.
bool BalloonRiseHandler::IsEventRunning() const {
    const engine::DateTime now = CustomTime::Now();
    return EventStartTime <= now && now < EventEndTime && !_balloonRisePlayerData.isEventEnd;
}

// With a last milestone of level 5, a claimed level of 5 answers true and 4 answers false. Without
// any milestone the answer is false.
bool BalloonRiseHandler::IsAllMileStoneClaimed() const {
    const MileStoneData* last = balloonRiseSO != nullptr ? balloonRiseSO->LastMileStoneData() : nullptr;
    return last != nullptr && _balloonRisePlayerData.lastClaimedMilestoneLevel >= last->milestoneLevel;
}

int BalloonRiseHandler::ExperienceLevel() const {
    return DataManager::ExperienceLevel();
}

BalloonRisePopup* BalloonRiseHandler::Popup() {
    return GameplayUIManager::TryGetView<BalloonRisePopup>();
}

BalloonRiseProgressView* BalloonRiseHandler::ProgressView() {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* widget = layout != nullptr ? layout->balloonRiseProgressView.Get() : nullptr;
    return widget != nullptr ? widget->GetComponent<BalloonRiseProgressView>() : nullptr;
}

BalloonRiseEventButton* BalloonRiseHandler::EventButton() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    // The button is built inactive, so the search has to include inactive children.
    return home != nullptr ? home->gameObject().GetComponentInChildren<BalloonRiseEventButton>(true)
                           : nullptr;
}

void BalloonRiseHandler::LoadData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<BalloonRisePlayerData> stored =
        saves != nullptr ? saves->GetBalloonRisePlayerData() : std::nullopt;
    // Set even when nothing was stored, because the fresh record created below is then the valid
    // one.
    loaded_ = true;
    if (stored) {
        _balloonRisePlayerData = *stored;
        return;
    }
    _balloonRisePlayerData = BalloonRisePlayerData{};
    _balloonRisePlayerData.eventStartTime = EventStartTime;
    SaveData();
}

void BalloonRiseHandler::SaveData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveBalloonRisePlayerData(_balloonRisePlayerData);
}

void BalloonRiseHandler::Init() {
    engine::Log::Info("BalloonRiseHandler.Init()");
    // Switched off (or no schedule came): the saved run is left exactly as it is.
    if (!IsEventAvailable()) return;
    LoadData();
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    // Worked out before the window call, whose reset callback may replace the record. The
    // reference itself stays valid, so the checks further down see the record as that call left
    // it.
    const bool runUnderWay = record.isPlayerParticipated && !record.isEventEnd;
    WeeklyEventWindow window = SetDateTimeAccordingToData<BalloonRisePlayerData>(
        balloonRiseSO->eventActivateData, CustomTime::Now(), record, runUnderWay,
        [](BalloonRisePlayerData& old) { old = BalloonRisePlayerData{}; }, [this] { SaveData(); });
    // Both ends must be in place before IsEventRunning is asked and before StartEvent shows the
    // button, whose countdown reads the end time.
    EventStartTime = window.start;
    EventEndTime = window.end;
    // A run already closed shows no popup or button again, even if its window is still open.
    if (record.isEventEnd) return;
    if (BalloonRisePopup* popup = Popup()) popup->SetView();
    if (IsEventRunning()) {
        StartEvent();
    } else if (record.isPlayerParticipated) {
        // The window closed during a run the player had joined. A player who never joined is told
        // nothing.
        ShowEndPopup();
    }
}

void BalloonRiseHandler::OnLevelChange(int level) {
    engine::Log::Info("BalloonRiseHandler.OnLevelChange(" + std::to_string(level) + ")");
    // Tests for the exact level, so later level-ups do not run Init again and reopen its popups.
    if (level == UnlockLevel()) Init();
}

void BalloonRiseHandler::StartEvent() {
    // With milestone 2 claimed this looks up milestone 3; past the last one there is nothing to
    // find and next is null.
    const MileStoneData* next = balloonRiseSO->GetMileStoneDataByMileStoneId(LastClaimedMilestoneID() + 1);
    TimeHandler* clock = TimeHandler::Instance();
    const bool dayChanged = clock != nullptr && clock->IsDayChanged();
    // The run resumes without a popup only if no milestone is waiting. With 40 points, 30 pending
    // and the next milestone at 100, the sum of 70 stays quiet; with 60 pending it reaches 100 and
    // the popup opens.
    if (IsUserParticipant() && !dayChanged && next != nullptr &&
        ProgressPoint() + RemainingPointToAdd() < next->milestoneValue) {
        ShowButton(true);
        // The event can start while the board is already open, and then no board entry follows to
        // attach the listener and the widget.
        if (IsBoardOpen()) OnCoreGameplayStart();
        SaveData();
        return;
    }
    // A participant sees the start popup again once on each new day of the run.
    BalloonRisePopup* popup = Popup();
    if (popup == nullptr) {
        // With no popup to wait for, the player joins at once.
        JoinRun();
        return;
    }
    engine::Weak<BalloonRiseHandler> weak(this);
    engine::Weak<BalloonRisePopup> weakPopup(popup);
    OfferPopupOpener::OpenWhenHomeIsUp([weak, weakPopup] {
        BalloonRisePopup* shown = weakPopup.Get();
        if (shown == nullptr) return;
        // Registered before ShowView so that the callback is in place when the showing completes;
        // joining waits for that moment.
        shown->RegisterOnShowComplete([weak] {
            if (BalloonRiseHandler* handler = weak.Get()) handler->JoinRun();
        });
        shown->ShowView();
    });
}

void BalloonRiseHandler::JoinRun() {
    ShowButton(true);
    BalloonRiseAnalytics::BalloonFlight_Started(ExperienceLevel());
    // Must be set before OnCoreGameplayStart, which hides the widget for a player who has not
    // joined.
    _balloonRisePlayerData.isPlayerParticipated = true;
    if (IsBoardOpen()) OnCoreGameplayStart();
    SaveData();
}

void BalloonRiseHandler::OnCoreGameplayStart() {
    engine::Log::Info("BalloonRiseHandler.OnCoreGameplayStart()");
    BalloonRiseProgressView* widget = ProgressView();
    // While the event is off nothing is converted or saved: the stored run and
    // the balloons wait for a start that has the schedule again.
    if (!IsEventAvailable() || !loaded_) {
        if (widget != nullptr) widget->HideView();
        return;
    }
    // Comes before the running check because leftover balloons have to be exchanged after their
    // run is over. It does nothing unless the record allows the exchange.
    ReplaceEventItem();
    const BalloonRisePlayerData& record = _balloonRisePlayerData;
    if (!IsEventRunning() || record.isEventEnd || !record.isPlayerParticipated) {
        if (widget != nullptr) widget->HideView();
        return;
    }
    ListenToSpawns(true);
    if (widget != nullptr) widget->ShowView();
}

void BalloonRiseHandler::OnCoreGameplayExit() {
    engine::Log::Info("BalloonRiseHandler.OnCoreGameplayExit()");
    ListenToSpawns(false);
}

void BalloonRiseHandler::ListenToSpawns(bool on) {
    // Repeated calls with the same state are ignored, so joining on an open board and entering the
    // board cannot register twice.
    if (on == listening_) return;
    TaskEngine* bus = TaskEngine::Instance();
    if (bus == nullptr || balloonRiseSO == nullptr) {
        // With no bus there is nothing to deregister from, and clearing the flag lets a later
        // start register afresh.
        listening_ = false;
        return;
    }
    const TaskID id = balloonRiseSO->taskData.taskID;
    if (on) {
        engine::Weak<BalloonRiseHandler> weak(this);
        bus->RegisterAction(id, this, [weak](const BaseTaskTriggerData& trigger) {
            if (BalloonRiseHandler* handler = weak.Get()) handler->OnTaskUpdate(trigger);
        });
    } else {
        bus->DeregisterAction(id, this);
    }
    listening_ = on;
}

void BalloonRiseHandler::OnTaskUpdate(const BaseTaskTriggerData& trigger) {
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    const TaskData& task = balloonRiseSO->taskData;
    // With a goal of 10, a count of 9 and a trigger worth 1 reach the goal and earn a balloon. A
    // trigger worth 3 would do the same, as the count restarts at 0 and the excess is not carried
    // over.
    record.TaskPoint += trigger.value;
    // Any trigger adds points, but the balloon needs the cell that only the energy spawn trigger
    // carries. A goal reached by another kind of trigger is paid at the next energy spawn.
    const auto* spawn = dynamic_cast<const SpawnItemByEnergyTriggerData*>(&trigger);
    if (record.TaskPoint >= task.taskTotalProgress && spawn != nullptr) {
        record.TaskPoint = 0;
        BoardManager* board = BoardManager::Instance();
        Cell* source = spawn->energySpendCell.Get();
        if (board != nullptr && source != nullptr && Spiral::IsEmptyCellAvailable()) {
            board->GenerateItemAtNearestCell(task.rewardData.Id(), *source);
        } else if (DataManager* wallet = DataManager::Instance()) {
            // A full board: the balloon waits among the gifts.
            wallet->AddRewardValue(task.rewardData, true);
            if (FxItemFactory* flights = FxItemFactory::Instance())
                flights->ShowRewardView({task.rewardData}, {}, true, kRewardsTitle);
        }
    }
    SaveData();
}

void BalloonRiseHandler::OnCollectItem(int value) {
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    record.remainingPointToAdd += value;
    if (!IsEventAvailable() || !loaded_) {
        // Off this start: the points join the stored pool, nothing else of it changes.
        if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance()) {
            BalloonRisePlayerData stored =
                saves->GetBalloonRisePlayerData().value_or(BalloonRisePlayerData{});
            stored.remainingPointToAdd += value;
            saves->SaveBalloonRisePlayerData(stored);
            // Replaces the record in memory, including the addition made at the top, so the points
            // count once: a stored pool of 20 and a balloon of 5 give 25 in both places.
            _balloonRisePlayerData = stored;
            loaded_ = true;
        }
        return;
    }
    if (BalloonRiseProgressView* widget = ProgressView()) widget->UpdateView();
    const MileStoneData* last = balloonRiseSO->LastMileStoneData();
    // Pending points count too: with a last milestone at 500, 450 points and 50 pending are enough
    // to open the end popup.
    if (last != nullptr && record.progressPoint + record.remainingPointToAdd >= last->milestoneValue)
        ShowEndPopup();
    SaveData();
}

void BalloonRiseHandler::GiveReward(const std::vector<RewardData>& rewards) {
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(rewards, false);
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    const MileStoneData* last = balloonRiseSO->LastMileStoneData();
    const int total = record.progressPoint + record.remainingPointToAdd;
    // Points beyond the last milestone do not affect the lookup: with the last one at 500, a total
    // of 530 is looked up as 500. The cap is not applied to progressPoint.
    const int capped = last != nullptr ? std::min(total, last->milestoneValue) : total;
    UpdatePoint();
    const int before = record.lastClaimedMilestoneLevel;
    // Taking the larger value means a claimed level can never go back down.
    record.lastClaimedMilestoneLevel =
        std::max(before, balloonRiseSO->GetLastMileStoneLevelByProgressPoint(capped));
    record.remainingPointToAdd = 0;
    // One claim can pass several milestones: going from level 1 to level 3 reports levels 2 and 3,
    // and an unchanged level reports none.
    for (int level = before + 1; level <= record.lastClaimedMilestoneLevel; ++level)
        BalloonRiseAnalytics::BalloonFlight_Milestone_Completed(level, ExperienceLevel());
    SaveData();
}

// Moves the pending points across, so 40 and 30 pending become 70 and 0. Emptying the pool makes a
// second call add nothing.
void BalloonRiseHandler::UpdatePoint() {
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    record.progressPoint += record.remainingPointToAdd;
    record.remainingPointToAdd = 0;
    SaveData();
}

void BalloonRiseHandler::CheckForEndEvent() {
    const MileStoneData* last = balloonRiseSO->LastMileStoneData();
    // The run goes on only while the window is open and a milestone is still unclaimed; with no
    // milestones defined it ends at once.
    if (IsEventRunning() && last != nullptr && LastClaimedMilestoneID() < last->milestoneLevel) return;
    EndEvent();
}

void BalloonRiseHandler::EndEvent() {
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    // Allows the single exchange in ReplaceEventItem, so it has to be set before that call. If the
    // board is closed, the saved flag keeps the exchange for the next board entry.
    record.canReplaceEventItem = true;
    record.isEventEnd = true;
    SaveData();
    ShowButton(false);
    if (IsBoardOpen()) {
        ListenToSpawns(false);
        if (BalloonRiseProgressView* widget = ProgressView()) widget->HideView();
        ReplaceEventItem();
    }
    if (BalloonRisePopup* popup = Popup()) {
        engine::Weak<BalloonRiseHandler> weak(this);
        // The reset waits until the popup has hidden, because it also resets that popup's view.
        popup->RegisterOnHideComplete([weak] {
            if (BalloonRiseHandler* handler = weak.Get()) handler->ResetEvent();
        });
    }
}

void BalloonRiseHandler::ResetEvent() {
    // All milestones claimed while the window is still open: the run stays ended
    // until a later start finds the next window.
    if (CustomTime::Now() <= EventEndTime) return;
    // Removes the stored record, so the LoadData inside Init finds nothing and begins a fresh one.
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveBalloonRisePlayerData(std::nullopt);
    _balloonRisePlayerData = BalloonRisePlayerData{};
    if (BalloonRisePopup* popup = Popup()) popup->ResetView();
    Init();
}

void BalloonRiseHandler::ReplaceEventItem() {
    BalloonRisePlayerData& record = _balloonRisePlayerData;
    // Once per record: a second board entry, or a start after a kill, pays nothing more.
    if (!record.canReplaceEventItem) return;
    std::vector<RewardData> list;
    for (const EventItemConversionData& entry : balloonRiseSO->BalloonItemConversionDataList) {
        // Balloons are counted before the removal loop below takes them away. Three held balloons
        // of one entry put its reward in the list three times before merging.
        const int held = GetTotalEventItemCount(entry.eventItemId.stringId);
        for (int i = 0; i < held; ++i)
            list.push_back(entry.replaceRewardData);
    }
    std::vector<RewardData> merged = RewardData::MergeSameRewards(list);
    // The pay, the flag and the removals land in this frame's one store transaction.
    if (!merged.empty())
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(merged, false);
    record.canReplaceEventItem = false;
    for (const EventItemConversionData& entry : balloonRiseSO->BalloonItemConversionDataList)
        RemoveItemFromData(entry.eventItemId.stringId);
    SaveData();
    EventItemConversion::ShowRewards(merged);
}

int BalloonRiseHandler::GetTotalEventItemCount(const std::string& itemId) {
    return EventItemConversion::GetEventTokenCount(ItemType::Balloon, itemId);
}

void BalloonRiseHandler::RemoveItemFromData(const std::string& itemId) {
    EventItemConversion::RemoveItemFromData(ItemType::Balloon, itemId);
}

void BalloonRiseHandler::ShowEndPopup() {
    BalloonRisePopup* popup = Popup();
    if (popup == nullptr) return;
    // The end content is chosen before the popup is shown, in the same order as when the button's
    // countdown runs out.
    popup->ShowEventEndPopup();
    popup->ShowView();
}

void BalloonRiseHandler::ShowButton(bool on) {
    BalloonRiseEventButton* button = EventButton();
    // Without a home panel there is no button to change; its state is set again when the event
    // next starts or ends.
    if (button == nullptr) return;
    if (on) {
        button->ShowButton();
    } else {
        button->HideButton();
    }
}

}  // namespace game
