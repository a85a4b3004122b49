/*
 * Runs the day's task set from saved record to payout. Initialize checks the switch and the level,
 * then loads the record, which is kept, or paid out and refilled when its date is not today;
 * either way a fresh DailyTaskSet is wrapped round the record's progress. That set reports back
 * through subscriptions: data changes are saved, and progress is shown as a toast and, at the
 * goal, a banner. Record and set are shared state, so the order of paying, moving the index,
 * filling, building and saving matters.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/TaskFeedbackToastMessage.h"
#include "game/MainGame/FX/ToastHolder.h"
#include "game/MainGame/Features/DailyTask/DailyTaskAnnouncement.h"
#include "game/MainGame/Features/DailyTask/DailyTaskCompleteFeedback.h"
#include "game/MainGame/Features/DailyTask/DailyTaskMiniView.h"
#include "game/MainGame/Features/DailyTask/DailyTaskPopup.h"
#include "game/MainGame/Features/DailyTask/DailyTaskRewardView.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr const char* kRewardsTitle = "Rewards";

bool IsBoardOpen() {
    return GameManager::IsCoreGameplayActive();
}

}  // namespace

DailyTaskMiniView* DailyTaskManager::MiniView() {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* widget = layout != nullptr ? layout->dailyTaskMiniView.Get() : nullptr;
    return widget != nullptr ? widget->GetComponent<DailyTaskMiniView>() : nullptr;
}

DailyTaskPopup* DailyTaskManager::Popup() {
    return GameplayUIManager::TryGetView<DailyTaskPopup>();
}

bool DailyTaskManager::IsItReadyToActive() const {
    return _dailyTaskDataSO != nullptr && _dailyTaskDataSO->isEnable &&
           DataManager::ExperienceLevel() >= _dailyTaskDataSO->unlockLevel;
}

int DailyTaskManager::SetCount() const {
    return _dailyTaskDataSO != nullptr ? static_cast<int>(_dailyTaskDataSO->dailyTaskSets.size()) : 0;
}

int DailyTaskManager::CurrentTaskSetIndex() const {
    return _dailyTaskSystemPlayerData ? _dailyTaskSystemPlayerData->currentTaskSetIndex : -1;
}

// Keeps the index inside the list. With three sets the values 0, 1 and 2 stand, 3 or more becomes
// 1, and a negative value becomes 0; with no sets it ends at 0, which CurrentTaskSet then answers
// with null. Does nothing before a record exists.
void DailyTaskManager::SetCurrentTaskSetIndex(int value) {
    if (!_dailyTaskSystemPlayerData) return;
    const int count = SetCount();
    if (value > count - 1) value = count > 1 ? 1 : 0;
    if (value < 0) value = 0;
    _dailyTaskSystemPlayerData->currentTaskSetIndex = value;
}

// Points into the shared asset, so the pointer holds only while dailyTaskSets is left unchanged.
const DailyTaskSetData* DailyTaskManager::CurrentTaskSet() const {
    const int index = CurrentTaskSetIndex();
    if (index < 0 || index >= SetCount()) return nullptr;
    return &_dailyTaskDataSO->dailyTaskSets[static_cast<std::size_t>(index)];
}

// Counted from the record's day, not from now: a record of 5 March 14:30 ends on 6 March at 00:00.
// Without a record the answer is the present moment.
engine::DateTime DailyTaskManager::EndTime() const {
    if (!_dailyTaskSystemPlayerData) return CustomTime::Now();
    return _dailyTaskSystemPlayerData->currentDay.Date().AddDays(1);
}

engine::TimeSpan DailyTaskManager::GetRemainingRefreshTime() const {
    if (!_dailyTaskSystemPlayerData) return engine::TimeSpan();
    return EndTime() - CustomTime::Now();
}

int DailyTaskManager::GetNumberOfUnclaimedTask() const {
    if (!_dailyTaskSystemPlayerData) return 0;
    int count = 0;
    for (const std::shared_ptr<TaskPlayerData>& task : _dailyTaskSystemPlayerData->setPlayerData.tasks)
        if (task && task->taskState == TaskState::Unclaimed) ++count;
    return count;
}

int DailyTaskManager::GetNumberOfRemainingTask() const {
    if (!_dailyTaskSystemPlayerData) return 0;
    int count = 0;
    for (const std::shared_ptr<TaskPlayerData>& task : _dailyTaskSystemPlayerData->setPlayerData.tasks)
        if (task && task->taskState == TaskState::Running) ++count;
    return count;
}

bool DailyTaskManager::IsFinalRewardCollected() const {
    return _dailyTaskSystemPlayerData && _dailyTaskSystemPlayerData->setPlayerData.isClaimed;
}

void DailyTaskManager::SaveData() {
    if (!_dailyTaskSystemPlayerData) return;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveDailyTaskSystemPlayerData(*_dailyTaskSystemPlayerData);
}

// Has to bear repeated calls: level changes and the day timer both come here. A refused activation
// returns before LoadData and leaves an earlier record and set in memory, so views ask
// IsSystemActive as well as for the set.
void DailyTaskManager::Initialize() {
    engine::Log::Info("DailyTaskManager.Initialize()");
    if (!IsItReadyToActive()) {
        isSystemActive_ = false;
        return;
    }
    isSystemActive_ = true;
    LoadData();
    // Off the board the widget is left alone; OnCoreGamePlayStart shows it on the next entry.
    if (DailyTaskMiniView* widget = MiniView(); widget != nullptr && IsBoardOpen()) widget->ShowView();
}

// Three ways through: no record starts set 0, a record of today is taken up again, and any other
// date pays out the old set and moves on by one.
void DailyTaskManager::LoadData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    // Without a save manager this counts as having no record.
    std::optional<DailyTaskSystemPlayerData> stored =
        saves != nullptr ? saves->GetDailyTaskSystemPlayerData() : std::nullopt;
    const engine::DateTime today = CustomTime::Now().Date();
    // The roll's pay, the new set and the record land in this frame's one store transaction.
    engine::PrefsBatch batch;
    if (!stored) {
        _dailyTaskSystemPlayerData = std::make_shared<DailyTaskSystemPlayerData>();
        SetCurrentTaskSetIndex(0);
        AssignSet();
        return;
    }
    _dailyTaskSystemPlayerData = std::make_shared<DailyTaskSystemPlayerData>(std::move(*stored));
    DailyTaskSystemPlayerData& record = *_dailyTaskSystemPlayerData;
    // A cloud copy or an older version may name a set this content does not have.
    const int saved = record.currentTaskSetIndex;
    if (saved < 0 || saved >= SetCount()) {
        engine::Log::Warning("daily tasks: the saved set " + std::to_string(saved) + " is not among the " +
                             std::to_string(SetCount()) + " sets; the rotation goes on from it");
        // Repairs the index before a set is looked up by it: with three sets, a saved 7 becomes 1
        // and a saved -2 becomes 0. On a new day the step below then adds one, giving 2 or 1.
        SetCurrentTaskSetIndex(saved);
    }
    // Built before the date check because PayUnclaimedRewards reads the old day's rewards from the
    // runtime set.
    BuildSet();
    if (record.currentDay.Date() == today) {
        // Today's record is already stored, so it is written again only if the index was repaired.
        if (saved != record.currentTaskSetIndex) SaveData();
        HandSetToPopup();
        onSetRebuilt.Invoke();
        return;
    }
    // Any other date, an earlier one included, is a new day.
    PayUnclaimedRewards();
    // Comes after the payout: AssignSet refills the record for the next set, and the old day's
    // unclaimed rewards could no longer be read from it.
    SetCurrentTaskSetIndex(record.currentTaskSetIndex + 1);
    AssignSet();
}

// Starts a set on the record. The record is filled first, then wrapped, then saved; onSetRebuilt
// goes last so that listeners find the finished set through GetDailyTaskSet.
void DailyTaskManager::AssignSet() {
    const DailyTaskSetData* set = CurrentTaskSet();
    if (set == nullptr) return;
    _dailyTaskSystemPlayerData->UpdateTaskSetData(*set, CustomTime::Now());
    BuildSet();
    SaveData();
    HandSetToPopup();
    onSetRebuilt.Invoke();
}

void DailyTaskManager::BuildSet() {
    // The old subscriptions go before the old set is reset, so a change raised by ResetData does
    // not end in SaveData.
    setSubscriptions_.clear();
    if (_dailyTaskSet) _dailyTaskSet->ResetData();
    // An aliasing pointer: it points at setPlayerData but shares ownership of the whole record, so
    // a set still held by a view keeps its record alive after LoadData has put a new one in place.
    std::shared_ptr<SetPlayerData> progress(_dailyTaskSystemPlayerData,
                                            &_dailyTaskSystemPlayerData->setPlayerData);
    _dailyTaskSet = std::make_shared<DailyTaskSet>(std::move(progress));
    // The handlers hold the manager weakly and do nothing once it is gone.
    engine::Weak<DailyTaskManager> weak(this);
    setSubscriptions_.push_back(_dailyTaskSet->onDataChanged.Add([weak] {
        if (DailyTaskManager* manager = weak.Get()) manager->SaveData();
    }));
    setSubscriptions_.push_back(
        _dailyTaskSet->updateTaskProgress.Add([weak](TaskID id, int current, int total) {
            if (DailyTaskManager* manager = weak.Get()) manager->UpdateTaskProgress(id, current, total);
        }));
}

// Pays into the wallet first and shows the rewards afterwards, so a missing FxItemFactory costs
// the picture and not the pay. It must run while _dailyTaskSet still stands for the old day.
void DailyTaskManager::PayUnclaimedRewards() {
    if (!_dailyTaskSet) return;
    const std::vector<RewardPlayerData> unclaimed = _dailyTaskSet->GetUnclaimedRewards();
    if (unclaimed.empty()) return;
    const std::vector<RewardData> merged =
        RewardData::MergeSameRewards(RewardData::ParseRewardDataList(unclaimed));
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(merged, false);
    engine::Log::Info("daily tasks: the last day's unclaimed rewards are paid with the new day");
    if (FxItemFactory* flights = FxItemFactory::Instance())
        flights->ShowRewardView(merged, {}, true, kRewardsTitle);
}

// Off the board the popup is not touched; DailyTaskMiniView::OnClick hands it the widget's set if
// it shows another one.
void DailyTaskManager::HandSetToPopup() {
    if (!IsBoardOpen()) return;
    if (DailyTaskPopup* popup = Popup()) popup->SetView(_dailyTaskSet);
}

std::vector<RewardData> DailyTaskManager::ClaimGrandReward() {
    DailyTaskSet* set = _dailyTaskSet.get();
    if (!isSystemActive_ || set == nullptr || !set->CanClaimGrandReward()) {
        engine::Log::Info("daily tasks: the grand reward is not there to claim");
        return {};
    }
    engine::Log::Info("reward claim start");
    const std::vector<RewardData> merged =
        RewardData::MergeSameRewards(RewardData::ParseRewardDataList(set->setPlayerData->grandRewards));
    {
        // The claimed mark and the pay in one store transaction: after a kill both or neither happened.
        engine::PrefsBatch batch;
        set->Claim();
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(merged, false);
    }
    // Opened after the batch has closed, so the popup's work stays out of the claim's transaction.
    // The index tells it which set's box to use.
    if (DailyTaskRewardView* view = GameplayUIManager::TryGetView<DailyTaskRewardView>())
        view->SetView(merged, CurrentTaskSetIndex(), {});
    engine::Log::Info("reward claim end");
    return merged;
}

// Shows progress and changes none of it; BuildSet connects it to the set's updateTaskProgress.
// With a goal of 10, 3 of 10 gives the toast alone, while 10 of 10 starts the banner as well.
void DailyTaskManager::UpdateTaskProgress(TaskID id, int current, int total) {
    if (!IsBoardOpen()) return;
    TaskEngine* bus = TaskEngine::Instance();
    const engine::SpritePtr icon =
        bus != nullptr ? engine::SpriteLibrary::Get(bus->GetTaskIcon(id)) : nullptr;
    if (current >= total) {
        CoreUIManager* board = CoreUIManager::Instance();
        DailyTaskCompleteFeedback* feedback =
            board != nullptr ? board->dailyTaskCompleteFeedback.Get() : nullptr;
        const TaskPlayerData* first =
            _dailyTaskSystemPlayerData ? _dailyTaskSystemPlayerData->GetTaskData(id) : nullptr;
        DailyTaskMiniView* widget = MiniView();
        if (feedback != nullptr && first != nullptr) {
            const std::string title = bus != nullptr ? bus->GetTaskTitle(id) : std::string(" ");
            // Without a widget the trail's target is the banner's own position.
            engine::Vector3 target =
                widget != nullptr ? widget->WobbleTarget() : feedback->transform().position();
            // The callback runs as the trail lands, by the header's default timings about 2.1 +
            // 1.0 + 0.8 = 3.9 s later, and the widget may be gone by then.
            engine::Weak<DailyTaskMiniView> weakWidget(widget);
            feedback->PlayFeedbackAnimation(icon, title, total,
                                            SpriteHandler::PictureOf(first->rewardPlayerData.rewardId),
                                            first->rewardPlayerData.quantity, target, [weakWidget] {
                                                if (DailyTaskMiniView* shown = weakWidget.Get())
                                                    shown->WobbleGiftBox();
                                            });
        }
    }
    if (ToastHolder* toasts = ToastHolder::Instance())
        if (TaskFeedbackToastMessage* toast = toasts->dailyTaskToastMessage.Get())
            toast->ShowMessage(icon, current, total);
}

// With an unlock level of 5, level 4 stops at the first check, 5 initialises and queues the
// announcement, and 6 initialises without announcing.
void DailyTaskManager::OnLevelChange(int level) {
    engine::Log::Info("DailyTaskManager.OnLevelChange(" + std::to_string(level) + ")");
    if (_dailyTaskDataSO == nullptr || level < _dailyTaskDataSO->unlockLevel) return;
    Initialize();
    // Initialize can still refuse, for instance with isEnable off, and then nothing is announced.
    if (level != _dailyTaskDataSO->unlockLevel || !isSystemActive_) return;
    if (DailyTaskAnnouncement* announcement = GameplayUIManager::TryGetView<DailyTaskAnnouncement>())
        announcement->ShowViewInQueue();
}

void DailyTaskManager::OnCoreGamePlayStart() {
    engine::Log::Info("DailyTaskManager.OnCoreGamePlayStart()");
    DailyTaskMiniView* widget = MiniView();
    if (widget == nullptr) return;
    if (!isSystemActive_) {
        widget->Deactivate();
        return;
    }
    // Filled before it is shown. Once enabled, the widget's OnEnable may still hide it again if
    // the set has no need to show.
    widget->SetView();
    widget->ShowView();
}

}  // namespace game
