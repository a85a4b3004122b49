/*
 * Decides which tasks a scenario offers, pays their rewards and closes a finished task. Init
 * builds groups, segments and the pending list from authored tasks and saved progress; what is
 * done is read from the save each time, so no second record can drift from it. While a task plays,
 * HandleTaskRewards credits the wallet and keeps a finished segment's rewards in
 * currentSegmentRewards. OnTaskCompleted later runs level check, reveal box and segment end in
 * turn, as callbacks holding the handler weakly. The handler also owns the edit buttons that done
 * tasks leave behind.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/MetaAnalytics.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/TaskButtonHolder.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryWorldTemplate.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloaterItem.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportItemsHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/MetaTaskButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskButton.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/NewTaskFxHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSorter.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

namespace {

// GetTaskProgress returns a reference, so the empty answer needs a set that outlives the call.
const std::set<int>& NoProgress() {
    static const std::set<int> none;
    return none;
}

void CreditShown(const RewardData& reward) {
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(reward, true);
}

// Credited now, shown later: the popup's flights raise each counter as their icons land.
void CreditForFlight(const RewardData& reward) {
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(reward, false);
}

// The task's own reward box flies its rewards to their counters.
bool RevealFlies(const TaskDataSO& task) {
    return task.OperationType() == OPERATION_TYPE::REVEAL && !task.rewards.empty() &&
           GameplayUIManager::TryGetView<RevealRewardView>() != nullptr;
}

// A finished segment's rewards fly from the common reward popup.
bool SegmentRewardsFly() {
    return FxItemFactory::Instance() != nullptr &&
           GameplayUIManager::TryGetView<CommonRewardView>() != nullptr;
}

// Announces the wallet's present total, not the amount gained, so raising the same counter twice
// for one reward does no harm. The reward has to be credited first.
void RaiseCounter(const std::string& rewardId) {
    DataManager* wallet = DataManager::Instance();
    UIRewardUpdater* counters = UIRewardUpdater::Instance();
    if (wallet == nullptr || counters == nullptr) return;
    counters->RaiseOnRewardChangeAction(rewardId, wallet->GetRewardValue(rewardId));
}

}  // namespace

TaskHandler* TaskHandler::PlayerTaskHandler() {
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioLoader* loader = manager == nullptr ? nullptr : manager->PlayerScenarioLoader();
    return loader == nullptr ? nullptr : loader->GetComponent<TaskHandler>();
}

game::TaskView* TaskHandler::TaskView() {
    return GameplayUIManager::TryGetView<game::TaskView>();
}

game::HomePanel* TaskHandler::HomePanel() {
    return GameplayUIManager::TryGetView<game::HomePanel>();
}

void TaskHandler::Init(int scenario, const TasksDataSO* characterTasks, const TasksDataSO* roomTasks,
                       const TasksDataSO* commonTasks, std::vector<SegmentRewardData> segmentRewards) {
    // Set before the edit buttons are made, because IsTaskPerformedOnce looks up the save by this
    // index.
    scenarioIndex = scenario;
    segmentRewardData = std::move(segmentRewards);
    // Edit buttons come before the early return below, so a finished scenario still gets them
    // though it offers no tasks.
    MakeEditButtons(characterTasks);
    MakeEditButtons(roomTasks);
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    if (save != nullptr && scenario < save->PlayerData().UnlockedScenarioIndex()) return;  // a finished one
    taskGroups = TaskSorter::CombineTaskGroups(characterTasks, roomTasks, commonTasks);
    TaskSorter::GenerateScenarioSegmentsNonAlloc(taskGroups, taskSegments);
    // Needs the groups built above, and has to come before SetKnownTasks, which is given the
    // resulting list.
    RefreshPendingTasks();
    // What a scenario offers as it loads is not new: only tasks a finished one brings fly in.
    if (NewTaskFxHandler* fx = NewTaskFxHandler::Instance(); fx != nullptr && this == PlayerTaskHandler())
        fx->SetKnownTasks(pendingTaskDataSOs);
    if (game::TaskView* view = TaskView()) view->InitializeSegments(taskSegments);
    UnlockWorkedEnvironments();
}

void TaskHandler::MakeEditButtons(const TasksDataSO* tasks) {
    if (tasks == nullptr) return;
    for (const std::shared_ptr<TaskDataSO>& task : tasks->tasks)
        if (task != nullptr && task->editButtonData != nullptr && IsTaskPerformedOnce(task->TaskIndex()))
            MakeEditButton(task);
}

void TaskHandler::MakeEditButton(const std::shared_ptr<TaskDataSO>& task) {
    // Looks for a parent in order: the taskButtonHolder callback, then the environment's own
    // holder, then this object, so the button has a place even when no environment is loaded.
    engine::GameObject* holder = taskButtonHolder ? taskButtonHolder(task->taskEnvironment) : nullptr;
    if (holder == nullptr)
        if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance())
            if (LumaroEnvironment* environment = environments->GetEnvironment(task->taskEnvironment))
                if (TaskButtonHolder* place = environment->TaskButtonHolder()) holder = &place->gameObject();
    if (holder == nullptr) holder = &gameObject();
    engine::GameObject& object =
        engine::Instantiate(choiceButtonPrefab.build ? choiceButtonPrefab : TaskButton::Template(), holder);
    StoryWorldTemplate::PutOnStoryLayer(object);  // drawn and tapped through the story camera
    TaskButton* button = object.GetComponent<TaskButton>();
    // Without its TaskButton the new object could not be given its task or tracked for removal, so
    // it is destroyed again.
    if (button == nullptr) {
        engine::Log::Error("TaskHandler: the edit button template has no TaskButton");
        engine::Destroy(object);
        return;
    }
    button->SetData(task);
    button->Reposition();
    floaterButtons.emplace_back(button);
    // A button made while the scenario is shown (a task just played) floats at once.
    if (editButtonsShown_)
        if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance())
            if (ViewportItemsHandler* viewport = environments->ViewportItemsHandler())
                viewport->SetFloaterItems(FloaterParts());
}

// Buttons already destroyed, and those without a floater part, are left out, so the result can be
// shorter than floaterButtons.
std::vector<engine::Weak<ViewportFloaterItem>> TaskHandler::FloaterParts() const {
    std::vector<engine::Weak<ViewportFloaterItem>> parts;
    for (const engine::Weak<TaskButton>& button : floaterButtons)
        if (TaskButton* live = button.Get())
            if (ViewportFloaterItem* part = live->FloaterItem()) parts.emplace_back(part);
    return parts;
}

void TaskHandler::UnlockWorkedEnvironments() {
    LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance();
    if (!unlockEnvironment && bar == nullptr) return;
    for (const GroupTaskData& group : taskGroups)
        for (const std::shared_ptr<TaskDataSO>& task : group.Tasks()) {
            const ENVIRONMENT_TYPE where = task->taskEnvironment;
            // Just these three places count as tabs here; tasks in HOME, DIFFERENT or NONE unlock
            // nothing.
            const bool tab = where == ENVIRONMENT_TYPE::ROOM || where == ENVIRONMENT_TYPE::SALON ||
                             where == ENVIRONMENT_TYPE::WARDROBE;
            if (!tab || !IsTaskPerformedOnce(task->TaskIndex())) continue;
            // When the callback is set it takes the place of the bar. The check at the top
            // guarantees that bar is not null in the other branch.
            if (unlockEnvironment) {
                unlockEnvironment(where);
            } else {
                bar->SetUnlockEnvironment(where);
            }
        }
}

void TaskHandler::OnScenarioActivated() {
    // Remembered so that MakeEditButton can register a button made later, while the scenario is on
    // show.
    editButtonsShown_ = true;
    for (const engine::Weak<TaskButton>& button : floaterButtons)
        if (TaskButton* live = button.Get()) live->gameObject().SetActive(true);
}

void TaskHandler::OnScenarioDeactivated() {
    editButtonsShown_ = false;
    for (const engine::Weak<TaskButton>& button : floaterButtons)
        if (TaskButton* live = button.Get()) live->gameObject().SetActive(false);
}

void TaskHandler::OnScenarioUnload() {
    for (const engine::Weak<TaskButton>& button : floaterButtons)
        if (TaskButton* live = button.Get()) engine::Destroy(live->gameObject());
    floaterButtons.clear();
}

const std::set<int>& TaskHandler::GetTaskProgress() const {
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    // Scenario numbers start at 1; a handler whose index is lower reads as having no progress.
    if (save == nullptr || scenarioIndex < 1) return NoProgress();
    return save->GetScenarioData(scenarioIndex).GetCombinedTaskProgress();
}

bool TaskHandler::IsTaskPerformedOnce(int taskIndex) const {
    return GetTaskProgress().count(taskIndex) != 0;
}

// Counts the segments covered from the front by the number of done tasks. With sizes 3, 4 and 5
// and 7 done, the running totals are 3, 7 and 12, so the answer is 2.
int TaskHandler::GetCompletedSegment() const {
    const int done = static_cast<int>(GetTaskProgress().size());
    int total = 0;
    int completed = 0;
    for (const TaskSegmentData& segment : taskSegments) {
        total += segment.noOfTasks;
        if (total > done) break;
        ++completed;
    }
    return completed;
}

// segmentNumber counts from 0 and the earlier segments are included: with sizes 3 and 4, segment 1
// needs 7 done tasks. A number past the end asks for all segments together, and a negative one
// needs none and gives true.
bool TaskHandler::IsSegmentCompleted(int segmentNumber) const {
    int total = 0;
    for (int i = 0; i <= segmentNumber && i < static_cast<int>(taskSegments.size()); ++i)
        total += taskSegments[static_cast<std::size_t>(i)].noOfTasks;
    return static_cast<int>(GetTaskProgress().size()) >= total;
}

bool TaskHandler::IsNextScenarioAvailable() const {
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    return catalog != nullptr && catalog->HasScenario(scenarioIndex + 1);
}

bool TaskHandler::CanPerformTask(const TaskDataSO& task) const {
    if (IsTaskPerformedOnce(task.TaskIndex())) return false;
    return task.OperationType() != OPERATION_TYPE::NEXT_SCENARIO || IsNextScenarioAvailable();
}

// Speaks for the first pending task. The 0 stands for nothing to pay now: either no task is
// pending or the first one cannot be performed yet.
int TaskHandler::GetCurrentTaskCost() const {
    if (pendingTaskDataSOs.empty() || !CanPerformTask(*pendingTaskDataSOs.front())) return 0;
    return pendingTaskDataSOs.front()->taskCost;
}

// Offers tasks from the first group that still has any to give; later groups wait. With a limit of
// 2 and tasks 1 to 4, having done 1 offers 2 and 3. Once 1 to 3 are done just 4 is offered, and
// the next group does not fill the free place. A group with a limit of 0 is passed over.
void TaskHandler::RefreshPendingTasks() {
    pendingTaskDataSOs.clear();
    for (const GroupTaskData& group : taskGroups) {
        int taken = 0;
        for (const std::shared_ptr<TaskDataSO>& task : group.Tasks()) {
            if (taken >= group.MaxVisibleTaskCount) break;
            if (IsTaskPerformedOnce(task->TaskIndex())) continue;
            pendingTaskDataSOs.push_back(task);
            ++taken;
        }
        if (taken > 0) break;
    }
    GameManager::SetCurrentTaskCost(GetCurrentTaskCost());
    game::HomePanel* home = HomePanel();
    // The cast gives null when the home panel's button is of another type, and the evaluation is
    // then skipped.
    auto* button = home == nullptr ? nullptr : dynamic_cast<MetaTaskButton*>(home->metaTaskButton.Get());
    if (button != nullptr) button->EvaluateWithWallet();
}

void TaskHandler::HandleTaskRewards(const TaskDataSO& task) {
    int count = static_cast<int>(GetTaskProgress().size());
    for (std::size_t segment = 0; segment < taskSegments.size(); ++segment) {
        // Matches when the done tasks end exactly at this segment's end. With sizes 3 and 4, 7
        // done leaves 4 after the first segment, which equals the second's size; 5 done leaves 2
        // and matches neither. The current task must therefore be in the saved progress already.
        if (count == taskSegments[segment].noOfTasks) {
            for (const SegmentRewardData& entry : segmentRewardData) {
                if (entry.segmentIndex != static_cast<int>(segment)) continue;
                for (const RewardData& reward : entry.rewardDatas)
                    SegmentRewardsFly() ? CreditForFlight(reward) : CreditShown(reward);
                // Kept for PlaySegmentEnd to show later. The wallet has been credited by now, so
                // that popup is a display and not the payment.
                currentSegmentRewards = entry.rewardDatas;
            }
        }
        count -= taskSegments[segment].noOfTasks;
    }
    const bool flown = RevealFlies(task);
    for (const RewardData& reward : task.rewards) {
        // The counter is left alone here, because the reveal box shown after the task brings these
        // rewards to it.
        if (flown) {
            CreditForFlight(reward);
            continue;
        }
        CreditShown(reward);
        RaiseCounter(reward.Id());
    }
}

void TaskHandler::OnTaskCompleted(std::shared_ptr<TaskDataSO> task, std::function<void()> onComplete) {
    if (!RevealFlies(*task))
        for (const RewardData& reward : task->rewards)
            RaiseCounter(reward.Id());
    if (task->editButtonData != nullptr) MakeEditButton(task);
    // The task is in the saved progress by now, so this drops it from the offer and brings up what
    // follows.
    RefreshPendingTasks();
    // Level-up and reward views can outlast the scenario. If this handler is gone when one of them
    // calls back, the rest of the closing steps is skipped.
    engine::Weak<TaskHandler> self(this);
    auto next = [self, task, onComplete](bool levelUp) {
        if (TaskHandler* handler = self.Get()) handler->AfterLevelCheck(task, onComplete, levelUp);
    };
    if (ExperienceLevelManager* levels = ExperienceLevelManager::Instance()) {
        levels->CheckForLevelUp(next);
    } else {
        next(false);
    }
}

void TaskHandler::AfterLevelCheck(std::shared_ptr<TaskDataSO> task, std::function<void()> onComplete,
                                  bool levelUp) {
    engine::Weak<TaskHandler> self(this);
    auto next = [self, task, onComplete, levelUp] {
        if (TaskHandler* handler = self.Get()) handler->AfterScenarioReward(task, onComplete, levelUp);
    };
    RevealRewardView* reveal = GameplayUIManager::TryGetView<RevealRewardView>();
    // The same test as RevealFlies, turned round. The two must stay in step: rewards credited
    // without a counter change there rely on the box being shown here.
    if (task->OperationType() != OPERATION_TYPE::REVEAL || task->rewards.empty() || reveal == nullptr) {
        next();
        return;
    }
    reveal->SetView(task->rewards, RevealRewardView::RewardType::COMMON, next);
    reveal->ShowViewInQueue();
}

void TaskHandler::AfterScenarioReward(std::shared_ptr<TaskDataSO> task, std::function<void()> onComplete,
                                      bool levelUp) {
    MetaAnalytics::TaskCompleteEvent(scenarioIndex, task->TaskIndex());
    // The task view comes back unless the player levelled up, the task opens the next scenario, or
    // it is one of scenario 1's tasks numbered below 2. So task 1 of scenario 1 leaves it closed,
    // while task 2, or task 1 of scenario 2, reopens it.
    const bool reopen = !levelUp && !(scenarioIndex == 1 && task->TaskIndex() < 2) &&
                        task->OperationType() != OPERATION_TYPE::NEXT_SCENARIO;
    PlaySegmentEnd([onComplete, reopen] {
        if (onComplete) onComplete();
        if (!reopen) return;
        // Checked after onComplete has run, so a view the callback opened itself is not queued a
        // second time.
        if (game::TaskView* view = TaskView(); view != nullptr && !view->IsActive()) view->ShowViewInQueue();
    });
}

// Finds a just finished segment by the same countdown as HandleTaskRewards, then shows its
// rewards, then its dialogue, then runs then. It stops at the first match.
void TaskHandler::PlaySegmentEnd(std::function<void()> then) {
    int count = static_cast<int>(GetTaskProgress().size());
    for (std::size_t segment = 0; segment < taskSegments.size(); ++segment) {
        if (count == taskSegments[segment].noOfTasks) {
            const int number = static_cast<int>(segment);
            auto dialogue = [number, then] {
                if (DialogueManager* dialogues = DialogueManager::Instance()) {
                    dialogues->CheckForSegmentCompleteDialogue(number, then);
                } else if (then) {
                    then();
                }
            };
            // Taking the rewards out empties the member, so they cannot be shown again at a later
            // segment's end.
            std::vector<RewardData> rewards = std::exchange(currentSegmentRewards, {});
            FxItemFactory* fx = FxItemFactory::Instance();
            if (rewards.empty() || fx == nullptr ||
                GameplayUIManager::TryGetView<CommonRewardView>() == nullptr) {
                dialogue();
            } else {
                fx->ShowRewardView(rewards, dialogue, true, "Rewards");
            }
            return;
        }
        count -= taskSegments[segment].noOfTasks;
    }
    // No segment ended with this task, so the closing goes on at once.
    if (then) then();
}

}  // namespace game
