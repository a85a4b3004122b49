/*
 * Drives a run of the Dog Rescue event from one saved record. Init loads the record, finds the
 * window and either starts the countdown or finishes a run that is over. Tokens first join a
 * pending count, which AddProgressToEventIfNeeded turns into progress and full levels;
 * ClaimRemainingReward pays the levels from currentRewardIndex up to currentLevel. The countdown
 * or the last level leads to EndEvent, then the claim, FinishEnd, a dialogue on the first run and
 * the end popup, whose closing calls ResetEvent and, once the window has passed, Init again.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventEndPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventIcon.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventPlayPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventProgressCoreButton.h"
#include "game/MainGame/EventsPassive/DogRescue/PictureView.h"
#include "game/MainGame/EventsPassive/EventItemConversion.h"
#include "game/MainGame/EventsPassive/WeeklyEventWindow.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr const char* kRewardsTitle = "Rewards";
constexpr const char* kPictureTitle = "A puppy needs your help!";

bool IsBoardOpen() {
    return GameManager::IsCoreGameplayActive() && BoardManager::Instance() != nullptr;
}

}  // namespace

void DogRescueEventHandler::OnDestroy() {
    timer_.Stop();
    endLater_.Stop();
    Manager<DogRescueEventHandler>::OnDestroy();
}

bool DogRescueEventHandler::IsEnabled() const {
    return _eventDataSO != nullptr && _eventDataSO->eventActivateData.isEnable;
}

// Both ends are exclusive: at exactly the start or the end time the event is not active.
bool DogRescueEventHandler::IsEventActive() const {
    const engine::DateTime now = CustomTime::Now();
    return IsEnabled() && _eventStartTime < now && now < _eventEndTime;
}

bool DogRescueEventHandler::IsEventUnlocked() const {
    // IsEventActive comes first because it includes the null check on _eventDataSO that the level
    // test relies on.
    return IsEventActive() && coreGameLevel >= _eventDataSO->eventActivateData.unlockLevel;
}

bool DogRescueEventHandler::IsEventRunning() const {
    return IsEventUnlocked() && !_eventProgressData.isEventComplete;
}

std::optional<RewardData> DogRescueEventHandler::OrderServeReward() const {
    if (!loaded_ || !IsEventStaredButNotEnded() || _eventDataSO == nullptr) return std::nullopt;
    return _eventDataSO->orderServeReward;
}

// Goes by the run's dataId rather than by the conditions, so a run under way keeps its ladder even
// if another variant's condition starts to pass.
const DogRescueEventGoalDataSO* DogRescueEventHandler::CurrentDogRescueEventGoalDataSO() const {
    if (_eventDataSO == nullptr) return nullptr;
    return &_eventDataSO->GetCurrantEventGoalData(dataId_);
}

const DogRescueEventGoalData* DogRescueEventHandler::GetCurrentEventGoalData() const {
    const DogRescueEventGoalDataSO* set = CurrentDogRescueEventGoalDataSO();
    // After the last level currentLevel equals Count(), and the set clamps it: with three levels,
    // 3 gives level 2.
    return set != nullptr ? &set->GetEventGoalData(_eventProgressData.currentLevel) : nullptr;
}

// The level the player still has to claim, which can lag behind the level being filled: with
// currentRewardIndex 1 and currentLevel 2, level 1 is returned here and level 2 by
// GetCurrentEventGoalData.
const DogRescueEventGoalData* DogRescueEventHandler::GetShownEventGoalData() const {
    const DogRescueEventGoalDataSO* set = CurrentDogRescueEventGoalDataSO();
    return set != nullptr ? &set->GetEventGoalData(_eventProgressData.currentRewardIndex) : nullptr;
}

bool DogRescueEventHandler::IsRewardRemaining() const {
    return _eventProgressData.currentRewardIndex < _eventProgressData.currentLevel;
}

DogRescueEventIcon* DogRescueEventHandler::EventIcon() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    return home != nullptr ? home->gameObject().GetComponentInChildren<DogRescueEventIcon>(true) : nullptr;
}

DogRescueEventProgressCoreButton* DogRescueEventHandler::DogEventProgressView() {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* widget = layout != nullptr ? layout->dogRescueEventProgressCoreButton.Get() : nullptr;
    return widget != nullptr ? widget->GetComponent<DogRescueEventProgressCoreButton>() : nullptr;
}

DogRescueEventPlayPopup* DogRescueEventHandler::PlayPopup() {
    return GameplayUIManager::TryGetView<DogRescueEventPlayPopup>();
}

DogRescueEventEndPopup* DogRescueEventHandler::EndPopup() {
    return GameplayUIManager::TryGetView<DogRescueEventEndPopup>();
}

void DogRescueEventHandler::LoadEventData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<DogRescueEventProgressData> stored =
        saves != nullptr ? saves->GetDogRescueEventProgressData() : std::nullopt;
    // Set even when nothing is stored, since a first-time player then starts from the fresh record
    // below; run 1 is also the run for which ShowEndSequence plays a dialogue.
    loaded_ = true;
    if (stored) {
        _eventProgressData = *stored;
        return;
    }
    _eventProgressData = DogRescueEventProgressData{};
    _eventProgressData.EventRunCount = 1;
    _eventProgressData.eventStartTime = _eventStartTime;
}

void DogRescueEventHandler::SaveData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveDogRescueEventProgressData(_eventProgressData);
}

void DogRescueEventHandler::Init(int level) {
    engine::Log::Info("DogRescueEventHandler.Init(" + std::to_string(level) + ")");
    coreGameLevel = level;
    // Switched off (or no schedule came): the saved run is left exactly as it is.
    if (!IsEnabled()) return;
    LoadEventData();
    DogRescueEventProgressData& record = _eventProgressData;
    // Taken before the window is worked out, as the callback below can replace the record.
    const bool runUnderWay = record.isEventStart && !record.isEventEnded;
    WeeklyEventWindow window = SetDateTimeAccordingToData<DogRescueEventProgressData>(
        _eventDataSO->eventActivateData, CustomTime::Now(), record, runUnderWay,
        [](DogRescueEventProgressData& old) {
            // Only a run the player reached is renewed; an unseen one just takes the new start.
            if (!old.isEventAnnounced) return;
            // The renewed record keeps two things: the run number, raised by one, and
            // canReplaceEventItem, so leftover tokens of the old run can still be exchanged at the
            // next board entry. Pending tokens and claims start over.
            DogRescueEventProgressData fresh;
            fresh.EventRunCount = old.EventRunCount + 1;
            fresh.canReplaceEventItem = old.canReplaceEventItem;
            old = fresh;
        },
        [this] { SaveData(); });
    _eventStartTime = window.start;
    _eventEndTime = window.end;
    // Checked after the possible renewal: a started run holds on to its saved ladder, and one that
    // has not started picks again by condition.
    if (record.isEventStart) {
        dataId_ = record.dataId;
    } else {
        dataId_ = _eventDataSO->GetCurrantEventGoalData().dataId;
        record.dataId = dataId_;
    }
    if (IsEventRunning()) {
        if (!record.isEventAnnounced) {
            record.isEventAnnounced = true;
            SaveData();
        }
        // ResetEvent can bring control here again in the same session, so an older countdown is
        // stopped before a new one replaces it.
        timer_.Stop();
        timer_ = StartCoroutine(TimerRoutine());
        TimeHandler* clock = TimeHandler::Instance();
        // Has to come before EventStart, which sets isEventStart: a run that begins in this call
        // would otherwise queue the play popup here as well as at the end of its opening.
        if (clock != nullptr && clock->IsDayChanged() && record.isEventStart) ShowPlayPopupAtHome();
        EventStart();
        if (DogRescueEventIcon* icon = EventIcon()) icon->ShowIcon();
        return;
    }
    const bool pastEnd = CustomTime::Now() > _eventEndTime;
    // Catches a run whose end did not finish earlier, such as one completed just before the game
    // closed: isEventComplete is saved but isEventEnded is not, so the end is played now.
    if (record.isEventAnnounced && !record.isEventEnded && (pastEnd || record.isEventComplete)) {
        endLater_.Stop();
        endLater_ = StartCoroutine(EndAfterBoard());
    }
}

engine::Routine DogRescueEventHandler::EndAfterBoard() {
    while (IsBoardOpen())
        co_await engine::NextFrame();
    co_await engine::WaitSeconds(1.0);
    EndEvent();
}

void DogRescueEventHandler::OnLevelChange(int level) {
    engine::Log::Info("DogRescueEventHandler.OnLevelChange(" + std::to_string(level) + ")");
    // Stored before the checks, because IsEventRunning compares it with the unlock level.
    coreGameLevel = level;
    // Reacts to the unlock level alone; a player who is already above it at start-up is handled by
    // Init.
    if (!loaded_ || !IsEnabled() || level != _eventDataSO->eventActivateData.unlockLevel || !IsEventRunning())
        return;
    if (!_eventProgressData.isEventAnnounced) {
        _eventProgressData.isEventAnnounced = true;
        SaveData();
    }
    timer_.Stop();
    endLater_.Stop();
    ShowEventInterface();
    EventStart();
}

void DogRescueEventHandler::ShowEventInterface() {
    timer_ = StartCoroutine(TimerRoutine());
    if (DogRescueEventIcon* icon = EventIcon()) icon->ShowIcon();
    if (!IsBoardOpen()) return;
    DogRescueEventProgressCoreButton* button = DogEventProgressView();
    if (button != nullptr && !button->IsShown()) button->CheckNeedToEnable();
}

void DogRescueEventHandler::EventStart() {
    DogRescueEventProgressData& record = _eventProgressData;
    // Init calls this at each start of a running event, so the opening is queued for just the
    // first of them.
    if (record.isEventStart) return;
    // Tokens flow from orders from this frame on; the player meets the run through its opening.
    record.isEventStart = true;
    // Saved before the opening is shown: if the game closes in the middle of it, the run stays
    // started and the opening is not repeated.
    SaveData();
    engine::Weak<DogRescueEventHandler> weak(this);
    OfferPopupOpener::OpenWhenHomeIsUp([weak] {
        DogRescueEventHandler* handler = weak.Get();
        if (handler == nullptr) return;
        handler->PlayOpeningSequence([] {
            if (DogRescueEventPlayPopup* popup = PlayPopup()) popup->ShowView();
        });
    });
    if (IsBoardOpen())
        if (DogRescueEventProgressCoreButton* button = DogEventProgressView()) button->CheckNeedToEnable();
}

void DogRescueEventHandler::ShowPlayPopupAtHome() {
    OfferPopupOpener::OpenWhenHomeIsUp([] {
        if (DogRescueEventPlayPopup* popup = PlayPopup()) popup->ShowView();
    });
}

// afterAction is not lost when a part is missing: without a sprite, a parent or a picture the
// dialogue step runs at once, and that step calls afterAction itself when the handler or its data
// is gone.
void DogRescueEventHandler::PlayOpeningSequence(std::function<void()> afterAction) {
    engine::Weak<DogRescueEventHandler> weak(this);
    auto dialogue = [weak, afterAction]() mutable {
        DogRescueEventHandler* handler = weak.Get();
        if (handler == nullptr || handler->_eventDataSO == nullptr) {
            if (afterAction) afterAction();
            return;
        }
        handler->ShowDialog(handler->_eventDataSO->eventStartDialogs2, std::move(afterAction));
    };
    engine::GameObject* parent = nullptr;
    if (DogRescueEventPlayPopup* popup = PlayPopup()) parent = popup->gameObject().parent();
    const std::string& sprite = _eventDataSO != nullptr ? _eventDataSO->pictureViewSprite : std::string();
    if (sprite.empty() || parent == nullptr) {
        dialogue();
        return;
    }
    PictureView* picture =
        engine::Instantiate(PictureView::Template(sprite, kPictureTitle), parent).GetComponent<PictureView>();
    if (picture == nullptr) {
        dialogue();
        return;
    }
    picture->Show(std::move(dialogue));
}

void DogRescueEventHandler::ShowDialog(const ComponentId& dialogueId, std::function<void()> afterAction) {
    DialogueView* view = GameplayUIManager::TryGetView<DialogueView>();
    if (dialogueId.IsEmpty() || dialogueId.IsNone() || view == nullptr) {
        if (afterAction) afterAction();
        return;
    }
    try {
        // Passed without a move, because the catch branch still has to call it.
        view->SetView(dialogueId.stringId, afterAction);
    } catch (const std::exception& error) {
        // The present scenario's dialogues lack the tree: the sequence goes on without it.
        engine::Log::Error("Dog Rescue: no dialogue " + dialogueId.stringId + ": " + error.what());
        if (afterAction) afterAction();
    }
}

engine::Routine DogRescueEventHandler::TimerRoutine() {
    while (CustomTime::Now() < _eventEndTime) {
        OnDogRescueEventTimerTick.Invoke(GetEndTimeString());
        co_await engine::WaitSeconds(1.0);
    }
    timer_ = {};  // this routine ends here; EndEvent's stop must not reach it
    OnEndEvent();
}

void DogRescueEventHandler::OnEndEvent() {
    if (DogRescueEventPlayPopup* popup = PlayPopup())
        if (popup->IsActive()) popup->HideView();
    EndEvent();
}

engine::Subscription DogRescueEventHandler::SubscribeTimerTick(
    std::function<void(const std::string&)> action) {
    return OnDogRescueEventTimerTick.Add(std::move(action));
}

std::string DogRescueEventHandler::GetEndTimeString() const {
    return TimeExtensions::GetFormattedTime(_eventEndTime - CustomTime::Now());
}

long long DogRescueEventHandler::GetEventStartTimeInSecond() const {
    // Rounded down, so the result is negative once the start has passed: 59.9 seconds left gives
    // 59, and half a second past gives -1.
    return static_cast<long long>(std::floor((_eventStartTime - CustomTime::Now()).TotalSeconds()));
}

long long DogRescueEventHandler::GetEventEndTimeInSecond() const {
    return static_cast<long long>(std::floor((_eventEndTime - CustomTime::Now()).TotalSeconds()));
}

void DogRescueEventHandler::IncreaseRemainingProgress(int count) {
    if (!loaded_) {
        // Off this start: the count joins the stored pending tokens, nothing else of it changes.
        GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
        if (saves == nullptr) return;
        DogRescueEventProgressData stored = saves->GetDogRescueEventProgressData().value_or([] {
            DogRescueEventProgressData fresh;
            fresh.EventRunCount = 1;
            return fresh;
        }());
        stored.remainToAddProgress += count;
        saves->SaveDogRescueEventProgressData(stored);
        // The record in memory takes over the stored one before loaded_ is set; otherwise the next
        // SaveData would write an empty record over the saved run.
        _eventProgressData = stored;
        dataId_ = stored.dataId;
        loaded_ = true;
        return;
    }
    _eventProgressData.remainToAddProgress += count;
    SaveData();
}

void DogRescueEventHandler::AddProgressToEventIfNeeded() {
    DogRescueEventProgressData& record = _eventProgressData;
    if (!loaded_ || !IsEventRunning() || record.remainToAddProgress <= 0) return;
    const DogRescueEventGoalData* shown = GetShownEventGoalData();
    if (shown == nullptr) return;
    const int goal = shown->goalCount;
    const int sum = record.actualProgress + record.remainToAddProgress;
    DogRescueEventProgressCoreButton* button = IsBoardOpen() ? DogEventProgressView() : nullptr;
    // The level is not full yet: with a goal of 10, progress 6 and 3 pending, progress becomes 9
    // and nothing stays pending.
    if (sum > 0 && sum < goal) {
        record.actualProgress = sum;
        record.remainToAddProgress = 0;
        if (button != nullptr) button->UpdateView(sum, goal);
    } else if (sum >= goal) {
        IncreaseActualProgress();
        // Fetched again because IncreaseActualProgress can end the whole event, which may hide the
        // widget; the IsShown test then keeps it from being updated.
        button = IsBoardOpen() ? DogEventProgressView() : nullptr;
        if (button != nullptr && button->IsShown()) {
            // The record already counts for the next level, so the bar is given the full goal
            // instead of the stored progress.
            button->UpdateView(goal, goal);
            button->ActiveGoButton(true);
        }
    }
    SaveData();
}

// Pours the pending tokens into the ladder level by level. With goals of 10, 20 and 30, progress 6
// and 27 pending: 4 fill level 0 and leave 23, 20 fill level 1 and leave 3, and level 2 ends with
// progress 3 and nothing pending. A pending count that exactly fills a level leaves the next one
// at 0.
void DogRescueEventHandler::IncreaseActualProgress() {
    DogRescueEventProgressData& record = _eventProgressData;
    const DogRescueEventGoalDataSO* set = CurrentDogRescueEventGoalDataSO();
    if (set == nullptr) return;
    const int levels = set->Count();
    while (true) {
        if (record.currentLevel >= levels) return;
        const int need = set->GetEventGoalData(record.currentLevel).goalCount - record.actualProgress;
        if (record.remainToAddProgress < need) {
            // Counted while an earlier level waits for its claim: the tokens fit the level in
            // progress, so they count there rather than wait unseen for the next collection.
            record.actualProgress += record.remainToAddProgress;
            record.remainToAddProgress = 0;
            return;
        }
        record.remainToAddProgress -= need;
        record.actualProgress = 0;  // the level is full, and the next one counts from 0
        record.currentLevel += 1;
        if (record.currentLevel >= levels) {
            // currentLevel is already raised, and the flag is saved before EndEvent runs, so its
            // claim includes the last level and a restart in between still finds the run complete.
            record.isEventComplete = true;
            SaveData();
            EndEvent();
        }
        SaveData();
        if (record.remainToAddProgress <= 0 || record.currentLevel >= levels) return;
        const int next = set->GetEventGoalData(record.currentLevel).goalCount - record.actualProgress;
        if (record.remainToAddProgress < next) {
            record.actualProgress += record.remainToAddProgress;
            record.remainToAddProgress = 0;
            return;
        }
    }
}

// afterAction is called at once when nothing is due or there is no FxItemFactory, otherwise
// through the callback given to ShowRewardView. EndEvent depends on this to reach FinishEnd.
void DogRescueEventHandler::ClaimRemainingReward(std::function<void()> afterAction) {
    DogRescueEventProgressData& record = _eventProgressData;
    const DogRescueEventGoalDataSO* set = CurrentDogRescueEventGoalDataSO();
    std::vector<RewardData> list;
    // Walks the full but unpaid levels: with currentRewardIndex 1 and currentLevel 3, levels 1 and
    // 2 are collected and the index ends at 3.
    int index = record.currentRewardIndex;
    if (set != nullptr)
        for (; index < record.currentLevel && index < set->Count(); ++index)
            for (const RewardData& reward : set->GetEventGoalData(index).rewardDatas)
                list.push_back(reward);
    if (list.empty()) {
        if (afterAction) afterAction();
        return;
    }
    const std::vector<RewardData> merged = RewardData::MergeSameRewards(list);
    // The pay and its mark land in this frame: a kill before the view closes pays nothing twice.
    record.currentRewardIndex = index;
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(merged, false);
    SaveData();
    FxItemFactory* flights = FxItemFactory::Instance();
    // May run after the handler is gone, so it asks for the instance again. By then the index has
    // moved on, and SetView refreshes the widget from the new state.
    auto done = [afterAction = std::move(afterAction)] {
        DogRescueEventHandler* handler = Instance();
        if (handler != nullptr && IsBoardOpen())
            if (DogRescueEventProgressCoreButton* button = DogEventProgressView())
                if (button->IsShown()) button->SetView();
        if (afterAction) afterAction();
    };
    if (flights == nullptr) {
        done();
        return;
    }
    flights->ShowRewardView(merged, std::move(done), true, kRewardsTitle);
}

void DogRescueEventHandler::EndEvent() {
    DogRescueEventProgressData& record = _eventProgressData;
    // Once per run: an early completion stops the countdown, so the window's end ends nothing again.
    if (record.isEventEnded || ending_) return;
    // Covers the time the reward view is open, since isEventEnded is set only in FinishEnd. It has
    // to be set before the claim, whose callback runs at once when nothing is due and clears it
    // again.
    ending_ = true;
    timer_.Stop();
    record.canReplaceEventItem = true;
    OnDogRescueEventEnd.Invoke();
    SaveData();
    engine::Weak<DogRescueEventHandler> weak(this);
    ClaimRemainingReward([weak] {
        if (DogRescueEventHandler* handler = weak.Get()) handler->FinishEnd();
    });
}

void DogRescueEventHandler::FinishEnd() {
    ending_ = false;
    _eventProgressData.isEventEnded = true;
    if (DogRescueEventIcon* icon = EventIcon()) icon->HideIcon();
    if (IsBoardOpen())
        if (DogRescueEventProgressCoreButton* button = DogEventProgressView()) button->HideView();
    // Saved before the closing dialogue and popup, so a restart during them does not end the run a
    // second time.
    SaveData();
    ShowEndSequence();
}

void DogRescueEventHandler::ShowEndSequence() {
    const DogRescueEventProgressData& record = _eventProgressData;
    if (record.EventRunCount > 1 || _eventDataSO == nullptr) {
        ShowEndPopupQueued();
        return;
    }
    const ComponentId& tree = record.isEventComplete ? _eventDataSO->eventCompleteEndDialogs
                                                     : _eventDataSO->eventEndUncompleteDialogs;
    // ShowDialog calls back at once when there is no such dialogue, so the popup is queued in that
    // case too.
    ShowDialog(tree, [] { ShowEndPopupQueued(); });
}

void DogRescueEventHandler::ShowEndPopupQueued() {
    if (DogRescueEventEndPopup* popup = EndPopup()) popup->ShowViewInQueue();
}

void DogRescueEventHandler::ResetEvent() {
    // Completed while the window is still open: the run stays ended until a later start finds the next one.
    if (CustomTime::Now() <= _eventEndTime) return;
    DogRescueEventProgressData fresh;
    fresh.EventRunCount = _eventProgressData.EventRunCount + 1;
    fresh.canReplaceEventItem = _eventProgressData.canReplaceEventItem;
    _eventProgressData = fresh;
    // Init reads the record back from the save, so without this it would find the finished run
    // again.
    SaveData();
    Init(DataManager::ExperienceLevel());
}

void DogRescueEventHandler::OnCoreGamePlayStart() {
    engine::Log::Info("DogRescueEventHandler.OnCoreGamePlayStart()");
    DogRescueEventProgressCoreButton* button = DogEventProgressView();
    // While the event is off nothing is converted or saved: the stored run and
    // the tokens wait for a start that has the schedule again.
    if (!loaded_ || !IsEnabled()) {
        if (button != nullptr) button->HideView();
        return;
    }
    if (button != nullptr) button->CheckNeedToEnable();
    // Needs the check above: it reads _eventDataSO without testing it.
    ReplaceEventItem();
}

void DogRescueEventHandler::ReplaceEventItem() {
    DogRescueEventProgressData& record = _eventProgressData;
    // Tokens held during a started run belong to it and stay. The exchange goes on after an end
    // has set the flag, or while no run has started.
    if (!record.canReplaceEventItem && record.isEventStart) return;
    std::vector<RewardData> list;
    for (const EventItemConversionData& entry : _eventDataSO->dogRescueRewardConversionDataList) {
        const int held = EventItemConversion::GetEventTokenCount(ItemType::DogRescueCollectable,
                                                                 entry.eventItemId.stringId);
        // One copy of the reward per token: 3 held tokens add replaceRewardData three times before
        // the merge.
        for (int i = 0; i < held; ++i)
            list.push_back(entry.replaceRewardData);
    }
    // With the flag set the method goes on even for an empty list, so the flag is cleared and
    // saved.
    if (list.empty() && !record.canReplaceEventItem) return;
    const std::vector<RewardData> merged = RewardData::MergeSameRewards(list);
    // The pay, the flag and the removals, board tokens included, land in this frame:
    // nothing held is paid twice, whatever entry or restart follows.
    if (!merged.empty())
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(merged, false);
    record.canReplaceEventItem = false;
    for (const EventItemConversionData& entry : _eventDataSO->dogRescueRewardConversionDataList)
        EventItemConversion::RemoveItemFromData(ItemType::DogRescueCollectable, entry.eventItemId.stringId);
    SaveData();
    EventItemConversion::ShowRewards(merged);
}

}  // namespace game
