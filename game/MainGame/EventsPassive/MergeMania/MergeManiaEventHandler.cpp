/*
 * Keeps the saved run of the event and moves its points from merges to paid rewards. Init comes
 * first: it loads the record, sets the window and picks the goal set that the other methods read.
 * Merges then raise remainToAddProgress, and WaitAndAddProgress leads, after a calm moment, to one
 * step that moves points into the current goal, saves and shows it. When no points are left or the
 * run is complete, ClaimReward pays the finished goals and CheckForEventEnd queues the end view,
 * whose close calls ResetEvent.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventBarView.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventEndView.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventPlayView.h"
#include "game/MainGame/EventsPassive/WeeklyEventWindow.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ScreenPoint.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

bool IsBoardOpen() {
    return GameManager::IsCoreGameplayActive() && BoardManager::Instance() != nullptr;
}

bool AnyTutorialActive() {
    TutorialManager* tutorials = TutorialManager::Instance();
    return tutorials != nullptr && tutorials->IsAnyTutorialActive();
}

}  // namespace

// The wait is stopped before the base class tears down, because WaitForCalm would otherwise resume
// on a destroyed handler.
void MergeManiaEventHandler::OnDestroy() {
    if (wait_) wait_->Stop();
    wait_.reset();
    Manager<MergeManiaEventHandler>::OnDestroy();
}

bool MergeManiaEventHandler::IsEnabled() const {
    return _eventDataSO != nullptr && _eventDataSO->eventActivateData.isEnable;
}

int MergeManiaEventHandler::UnlockLevel() const {
    return _eventDataSO != nullptr ? _eventDataSO->eventActivateData.unlockLevel : 0;
}

// Both bounds are exclusive: at the exact start or end time the event is not active.
bool MergeManiaEventHandler::IsEventActive() const {
    const engine::DateTime now = CustomTime::Now();
    return IsEnabled() && now > EventStartTime && now < EventEndTime;
}

// This does not ask whether the run was marked started, so IncreaseRemainingProgress checks
// isEventStart as well.
bool MergeManiaEventHandler::IsEventRunning() const {
    return IsEventActive() && DataManager::ExperienceLevel() >= UnlockLevel() &&
           !_eventProgressData.isEventComplete;
}

bool MergeManiaEventHandler::IsEventStartTimeGone() const {
    return CustomTime::Now() > EventStartTime;
}

bool MergeManiaEventHandler::IsEventEndTimeGone() const {
    return CustomTime::Now() > EventEndTime;
}

engine::SpritePtr MergeManiaEventHandler::GoalSprite() const {
    if (_eventDataSO == nullptr || _eventDataSO->goalSprite.empty()) return nullptr;
    return engine::SpriteLibrary::Get(_eventDataSO->goalSprite);
}

const EventGoalData* MergeManiaEventHandler::GetCurrentEventGoalData() const {
    if (_currantEventGoalDataSO == nullptr) return nullptr;
    // A damaged index below 0 reads as the first goal.
    return _currantEventGoalDataSO->GetEventGoalData(std::max(0, _eventProgressData.currentRewardIndex));
}

// The bar is looked up at each call and may be null while there is no home panel, so callers test
// it every time.
MergeManiaEventBarView* MergeManiaEventHandler::BarView() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    return home != nullptr ? home->mergeManiaEventBarView.Get() : nullptr;
}

MergeManiaEventEndView* MergeManiaEventHandler::EndView() {
    return GameplayUIManager::TryGetView<MergeManiaEventEndView>();
}

MergeManiaEventPlayView* MergeManiaEventHandler::PlayView() {
    return GameplayUIManager::TryGetView<MergeManiaEventPlayView>();
}

// Needs _eventDataSO, which Init has made sure of through IsEnabled. With no stored record the run
// begins blank, stamped with the start time held at that moment.
void MergeManiaEventHandler::LoadEventData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<MergeManiaEventProgressData> stored =
        saves != nullptr ? saves->GetMergeManiaEventProgressData() : std::nullopt;
    if (stored) {
        _eventProgressData = *stored;
    } else {
        _eventProgressData = MergeManiaEventProgressData{};
        _eventProgressData.eventStartTime = EventStartTime;
    }
    // A set the content no longer has reads as the default set.
    _currantEventGoalDataSO = _eventDataSO->GetEventGoalData(_eventProgressData.eventDataId);
}

void MergeManiaEventHandler::SaveData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveMergeManiaEventProgressData(_eventProgressData);
}

void MergeManiaEventHandler::Init(int currentLevel) {
    engine::Log::Info("MergeManiaEventHandler.Init(" + std::to_string(currentLevel) + ")");
    // The label carries the negation, so an enabled event logs "False".
    engine::Log::Info(std::string("!_eventDataSO.eventActivateData.isEnable ") +
                      (IsEnabled() ? "False" : "True"));
    // Switched off (or no schedule came): the saved run is left exactly as it is.
    if (!IsEnabled()) return;
    LoadEventData();
    if (currentLevel < UnlockLevel()) return;
    MergeManiaEventProgressData& record = _eventProgressData;
    const bool runUnderWay = record.isEventStart && !record.isEventEnd;
    // The reset assigns a blank record in place, so the reference stays valid and the checks below
    // read the new values.
    WeeklyEventWindow window = SetDateTimeAccordingToData<MergeManiaEventProgressData>(
        _eventDataSO->eventActivateData, CustomTime::Now(), record, runUnderWay,
        [](MergeManiaEventProgressData& old) { old = MergeManiaEventProgressData{}; },
        [this] { SaveData(); });
    EventStartTime = window.start;
    EventEndTime = window.end;
    // Looked up again because the record, and with it the set id, may have been blanked since
    // LoadEventData.
    _currantEventGoalDataSO = _eventDataSO->GetEventGoalData(record.eventDataId);
    if (record.isEventEnd) return;
    // A complete run that has not ended yet gets no bar; its pay and end view come through
    // WaitAndAddProgress.
    if (!IsEventStartTimeGone() || record.isEventComplete) {
        ShowBar(false);
        return;
    }
    StartEvent();
}

void MergeManiaEventHandler::OnLevelChange(int currentLevel) {
    engine::Log::Info("MergeManiaEventHandler.OnLevelChange(" + std::to_string(currentLevel) + ")");
    if (!IsEventRunning() || currentLevel != UnlockLevel()) return;
    // Clearing the handle matters as much as the stop: WaitAndAddProgress returns at once while
    // wait_ is set.
    if (wait_) wait_->Stop();
    wait_.reset();
    Init(currentLevel);
}

// A started run keeps the set whose id it saved. A new run picks one by condition and writes the
// id into the record, so later loads find the same goals even if the conditions have changed.
void MergeManiaEventHandler::StartEvent() {
    MergeManiaEventProgressData& record = _eventProgressData;
    if (record.isEventStart) {
        _currantEventGoalDataSO = _eventDataSO->GetEventGoalData(record.eventDataId);
    } else {
        _currantEventGoalDataSO = _eventDataSO->GetCurrantEventGoalData();
        if (_currantEventGoalDataSO != nullptr) record.eventDataId = _currantEventGoalDataSO->dataId;
        GameManager* game = GameManager::Instance();
        if (IsBoardOpen() && game != nullptr) {
            // The run begins on the story side: the board is left first, the task view allowed.
            engine::Weak<MergeManiaEventHandler> weak(this);
            // isEventStart stays false until this callback runs, and until then merges add no
            // points and no step is taken. The weak reference covers a handler destroyed in the
            // meantime.
            game->StartMetaGameplay(true, [weak] {
                if (MergeManiaEventHandler* handler = weak.Get()) handler->MarkStarted();
            });
        } else {
            MarkStarted();
        }
    }
    if (MergeManiaEventBarView* bar = BarView()) bar->SetView();
    ShowBar(true);
}

// This save also stores the set id that StartEvent has just written for a new run.
void MergeManiaEventHandler::MarkStarted() {
    _eventProgressData.isEventStart = true;
    SaveData();
}

void MergeManiaEventHandler::IncreaseRemainingProgress(engine::Vector3 toastPosition,
                                                       EventGoalType eventGoalType, int value) {
    if (!IsEventRunning() || !_eventProgressData.isEventStart || _eventDataSO == nullptr ||
        eventGoalType != _eventDataSO->goalType)
        return;
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(ScreenPointOfBoard(toastPosition), GoalSprite(), "");
    // Points go into the pool here and not into a goal, so a merge cannot complete one. Saving at
    // once keeps them if the game closes before the next step.
    _eventProgressData.remainToAddProgress += value;
    SaveData();
}

void MergeManiaEventHandler::WaitAndAddProgress(bool playTokenCollectAnimation) {
    engine::Log::Info("MergeManiaEventHandler.WaitAndAddProgress(" +
                      std::to_string(playTokenCollectAnimation ? 1 : 0) + ")");
    // A call made during a wait is dropped without losing points, since the step reads the whole
    // pool when the wait ends.
    if (wait_) return;
    wait_ = StartCoroutine(WaitForCalm(playTokenCollectAnimation));
}

// The tutorial check is repeated after the pause: if one starts within those 0.1 seconds, the loop
// waits for it to end and then pauses again.
engine::Routine MergeManiaEventHandler::WaitForCalm(bool playTokenCollectAnimation) {
    for (;;) {
        while (AnyTutorialActive())
            co_await engine::NextFrame();
        co_await engine::WaitSeconds(kCalmSeconds);
        if (!AnyTutorialActive()) break;
    }
    // Cleared before the step because ShowStep may call WaitAndAddProgress from inside it; with
    // the handle still set that call would return and the chain would stop.
    wait_.reset();
    AddProgressToEventIfNeeded(playTokenCollectAnimation);
}

// Takes one step of the chain. With a goal of 10, 7 points in it and 5 pending, rest is 3, so the
// goal fills and 2 points stay pending. If the next goal also needs 10, the following step puts
// those 2 in, and the one after finds nothing pending and pays.
void MergeManiaEventHandler::AddProgressToEventIfNeeded(bool) {
    MergeManiaEventProgressData& record = _eventProgressData;
    if (!record.isEventStart || !IsEnabled()) return;
    const EventGoalData* goal = GetCurrentEventGoalData();
    if (goal == nullptr && !record.isEventComplete) {
        // An index past the set (a shorter set, a damaged save): every goal is done.
        record.isEventComplete = true;
        SaveData();
    }
    if (record.isEventComplete) {
        ClaimReward();
        return;
    }
    const int pending = record.remainToAddProgress;
    // Zero or negative when the goal is already full. With 12 points in a goal of 10 and none
    // pending, rest is -2 and full is true; adding -2 brings the goal to 10 and the pool to 2.
    const int rest = goal->goalCount - record.actualProgress;
    // A goal already over-full (a damaged save) completes at once, its surplus back in the pool.
    if (pending <= 0 && rest > 0) {
        ClaimReward();
        if (MergeManiaEventBarView* bar = BarView()) bar->SetView();
        return;
    }
    const bool full = pending >= rest;
    // Taken before the points move, because a filled goal advances the index and
    // GetCurrentEventGoalData would then give the next goal.
    const EventGoalData step = *goal;  // the set outlives the step, but a copy keeps it plain
    IncreaseActualProgress(full ? rest : pending);
    SaveData();
    // A filled goal has already set actualProgress back to 0, so the goal's own count is passed
    // for the bar to fill up to. The save comes first, so closing the game during the animation
    // loses no points.
    ShowStep(full ? step.goalCount : record.actualProgress, step, full);
}

void MergeManiaEventHandler::IncreaseActualProgress(int value) {
    MergeManiaEventProgressData& record = _eventProgressData;
    const EventGoalData* goal = GetCurrentEventGoalData();
    record.actualProgress += value;
    record.remainToAddProgress -= value;
    // The exact comparison works because the caller passes at most what the goal still lacks, so
    // the sum cannot jump past goalCount.
    if (goal == nullptr || record.actualProgress != goal->goalCount) return;
    record.actualProgress = 0;
    record.currentRewardIndex = std::max(0, record.currentRewardIndex) + 1;
    if (_currantEventGoalDataSO != nullptr &&
        record.currentRewardIndex >= _currantEventGoalDataSO->GoalCount())
        record.isEventComplete = true;
}

// The bar gets the points still pending after this step, as the record has already been changed.
void MergeManiaEventHandler::ShowStep(int progress, const EventGoalData& goal, bool full) {
    MergeManiaEventBarView* bar = BarView();
    if (bar != nullptr && bar->gameObject().activeInHierarchy()) {
        bar->UpdateView(progress, _eventProgressData.remainToAddProgress, goal, true, full);
        return;
    }
    // No bar on screen to wait for: the chain goes straight on.
    WaitAndAddProgress(false);
}

// Pays the goals from lastClaimRewardIndex up to, but not including, currentRewardIndex. With 1
// and 3, goals 1 and 2 are paid and the claim index becomes 3. The upper end is capped at the
// set's size, which keeps the lookups in the loop within the set if it has become shorter.
void MergeManiaEventHandler::ClaimReward() {
    MergeManiaEventProgressData& record = _eventProgressData;
    const int from = std::max(0, record.lastClaimRewardIndex);
    const int to = _currantEventGoalDataSO != nullptr
                       ? std::min(record.currentRewardIndex, _currantEventGoalDataSO->GoalCount())
                       : from;
    if (from < to) {
        std::vector<RewardData> rewards;
        for (int i = from; i < to; ++i)
            rewards.push_back(_currantEventGoalDataSO->GetEventGoalData(i)->rewardData);
        // The pay and the index land in this frame's one store transaction: a kill
        // after it and a restart pay nothing twice.
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(rewards, true);
        record.lastClaimRewardIndex = to;
        SaveData();
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->ShowRewardView(rewards, {}, true, kRewardsTitle);
    }
    // Runs even when nothing was paid, so a run whose window closed without a finished goal also
    // gets its end.
    CheckForEventEnd();
}

void MergeManiaEventHandler::CheckForEventEnd() {
    const MergeManiaEventProgressData& record = _eventProgressData;
    if (record.isEventEnd) return;
    if (!IsEventEndTimeGone() && !record.isEventComplete) return;
    engine::Weak<MergeManiaEventHandler> weak(this);
    // isEventEnd is set when the end view opens, not when it is queued. If the game closes in
    // between, the saved run is still open and a later check asks for the view again.
    auto end = [weak] {
        MergeManiaEventHandler* handler = weak.Get();
        if (handler == nullptr) return;
        handler->_eventProgressData.isEventEnd = true;
        handler->ShowBar(false);
        handler->SaveData();
    };
    MergeManiaEventEndView* view = EndView();
    // Without a view nothing would run the action later, so the run ends right here.
    if (view == nullptr) {
        end();
        return;
    }
    view->SetView(end);
    view->ShowViewInQueue();
}

void MergeManiaEventHandler::ResetEvent() {
    // Closed before the window is over: the ended run stays until a later start.
    if (!IsEventEndTimeGone()) return;
    _eventProgressData = MergeManiaEventProgressData{};
    // The blank record must be saved before Init, which loads the stored one and would otherwise
    // bring the ended run back.
    SaveData();
    Init(DataManager::ExperienceLevel());
}

void MergeManiaEventHandler::ShowBar(bool on) {
    MergeManiaEventBarView* bar = BarView();
    if (bar == nullptr) return;
    if (on) {
        bar->ShowView();
    } else {
        bar->HideView();
    }
}

}  // namespace game
