/*
 * Runs a story task as a chain of steps, each handing the next one to an animation, view or clip
 * as a callback. PerformTask claims the game-wide underWay_ count, CheckCoins either pays or turns
 * the player away, and the later steps lead through dialogue, clip and change to Finish, which
 * gives the task to the TaskHandler. Steps work on running_, not taskData. An exit from the chain
 * has to call EndSequence, or no other task could start.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskExecutor.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/NotEnoughCoinView.h"
#include "game/MainGame/LumaroMeta/Scripts/NoteIntroductionView.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

namespace {

void Trace(const TaskDataSO& task, const std::string& step) {
    engine::Log::Info("Task " + std::to_string(task.TaskIndex()) + ": " + step);
}

// Runs then in every case, so a missing dialogue cannot stall the sequence. Trigger 0 means no
// dialogue and goes on at once; trigger 12 opens tree "T_12".
void PlayDialogue(int trigger, std::function<void()> then) {
    if (trigger == 0) {
        then();
        return;
    }
    const std::string tree = "T_" + std::to_string(trigger);
    if (DialogueView* view = GameplayUIManager::TryGetView<DialogueView>()) {
        view->SetView(tree, std::move(then));
        return;
    }
    engine::Log::Warning("Dialogue " + tree + ": no dialogue view");
    then();
}

void BlockBackKey(bool blocked) {
    StackHandler* stack = StackHandler::Instance();
    if (stack == nullptr) return;
    if (blocked) {
        stack->BlockBackInteraction();
    } else {
        stack->UnblockBackInteraction();
    }
}

}  // namespace

// Executors that play tasks must come from here: Then builds its callbacks from self_, and with an
// empty self_ they would do nothing and the chain would stop at its first deferred step.
std::shared_ptr<TaskExecutor> TaskExecutor::Make() {
    auto executor = std::make_shared<TaskExecutor>();
    executor->self_ = executor;
    return executor;
}

TaskExecutor::~TaskExecutor() {
    EndSequence();
}

// Can be called repeatedly: counted_ lets this executor give back its share of underWay_ once,
// whether the chain ended normally, was turned away or the executor was destroyed midway.
void TaskExecutor::EndSequence() {
    if (!counted_) return;
    counted_ = false;
    --underWay_;
}

void TaskExecutor::InitializeTaskExecution(std::shared_ptr<TaskDataSO> task,
                                           engine::Weak<engine::GameObject> button) {
    taskData = std::move(task);
    taskButton = std::move(button);
}

void TaskExecutor::Interactable(bool value) {
    engine::GameObject* object = taskButton.Get();
    if (engine::Button* button = object == nullptr ? nullptr : object->GetComponent<engine::Button>())
        button->interactable = value;
}

bool TaskExecutor::IsTaskWithChoice() const {
    return taskData != nullptr && taskData->TaskCommand != nullptr &&
           !taskData->TaskCommand->GetChoiceItemsData().empty();
}

// The callback holds a weak reference, so it does not keep a discarded card's executor alive.
// While a step runs, the locked pointer does keep it alive, even if the step causes the card to be
// destroyed.
TaskExecutor::Callback TaskExecutor::Then(void (TaskExecutor::*step)()) {
    return [weak = self_, step] {
        if (std::shared_ptr<TaskExecutor> executor = weak.lock()) (executor.get()->*step)();
    };
}

void TaskExecutor::PerformTask(Callback onComplete) {
    if (taskData == nullptr || IsAnyTaskUnderWay()) {
        // A card opened while the last task is still closing still shows that task.
        engine::Log::Warning(taskData == nullptr ? "TaskExecutor: no task to perform"
                                                 : "TaskExecutor: a task is still under way");
        if (onComplete) onComplete();
        return;
    }
    onExecutionComplete = std::move(onComplete);
    // Fixes the task for the whole sequence; InitializeTaskExecution may put another one in
    // taskData while this one still plays.
    running_ = taskData;
    counted_ = true;
    ++underWay_;
    Interactable(false);
    LumaroManager* manager = LumaroManager::Instance();
    if (manager == nullptr || !manager->IsOtherScenarioInVisit()) {
        CheckCoins();
        return;
    }
    // Tasks belong to the player's own scenario: take the world back there first.
    ScenarioLoader* visit = manager->VisitScenarioLoader();
    ScenarioLoader* player = manager->PlayerScenarioLoader();
    LumaroPlayerDataHandler* save = manager->LumaroPlayerDataHandler();
    if (visit != nullptr) manager->UnloadScenario(*visit);
    if (player == nullptr || save == nullptr) {
        CheckCoins();
        return;
    }
    // The coin check waits until the player's scenario has loaded, since it asks that scenario's
    // TaskHandler whether the task can be performed.
    manager->LoadScenario(save->PlayerData().UnlockedScenarioIndex(), true, *player,
                          Then(&TaskExecutor::CheckCoins), true);
}

void TaskExecutor::CheckCoins() {
    TaskHandler* handler = TaskHandler::PlayerTaskHandler();
    if (handler != nullptr && !handler->CanPerformTask(*running_)) {
        // The scenario after the last one is not there to open: nothing is paid.
        engine::Log::Warning("Task " + std::to_string(running_->TaskIndex()) + " cannot be performed now");
        EndSequence();
        Interactable(true);
        // The member is emptied before the call, so a callback that starts a new task can store
        // its own callback without losing it. EndSequence has already run for the same reason:
        // otherwise that new task would be refused.
        if (onExecutionComplete) std::exchange(onExecutionComplete, nullptr)();
        return;
    }
    DataManager* wallet = DataManager::Instance();
    // Stays false when there is no wallet, so nothing is played for free. The answer is written to
    // this local and read on the next line, so it has to arrive during the call.
    bool enough = false;
    if (wallet != nullptr)
        wallet->IsEnoughRewardValue(COIN, running_->taskCost, [&enough](bool answer) { enough = answer; });
    if (!enough) {
        ShowNotEnoughCoins();
        return;
    }
    // From here the world cannot be scrolled and the back key is blocked. AfterPostTaskClip
    // releases the key and Finish the scrolling, so a new way out between them must undo both.
    TaskStage::SetScrolling(false);
    BlockBackKey(true);
    // A plain task is paid before the coins fly, so the payment does not depend on the animations
    // that follow. A task with choices is paid later, in PlayChange.
    if (!IsTaskWithChoice()) PayTask();
    Trace(*running_, "coin flight");
    FxItemFactory* fx = FxItemFactory::Instance();
    if (fx == nullptr) {
        AfterFlight();
        return;
    }
    fx->PlayCurrencyDeductAnimation(COIN, taskButton, 5, true, 0.5f, Then(&TaskExecutor::AfterFlight));
}

// Ends the sequence without paying. The caller's callback moves to the popup and runs when that
// hides, or at once if there is no popup. The go button works again after the task view has
// hidden.
void TaskExecutor::ShowNotEnoughCoins() {
    Trace(*running_, "not enough coins");
    EndSequence();
    Callback onHidden = std::exchange(onExecutionComplete, nullptr);
    auto hidden = [weak = self_] {
        if (std::shared_ptr<TaskExecutor> executor = weak.lock()) executor->Interactable(true);
    };
    if (TaskView* view = TaskHandler::TaskView(); view != nullptr && view->IsActive()) {
        view->HideView(hidden);
    } else {
        hidden();
    }
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
        bar->SetTopBarButtons(false, false, false, false, false);
    NotEnoughCoinView* popup = GameplayUIManager::TryGetView<NotEnoughCoinView>();
    if (popup == nullptr) {
        if (onHidden) onHidden();
        return;
    }
    if (onHidden) popup->RegisterOnHideComplete(std::move(onHidden));
    popup->ShowView();
}

void TaskExecutor::PayTask() {
    Trace(*running_, "save step");
    // The save step comes before the rewards because HandleTaskRewards compares the recorded
    // progress with the segment sizes to see whether this task finished a segment.
    if (running_->TaskCommand != nullptr) running_->TaskCommand->UpdateSaveState();
    Trace(*running_, "coins");
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(COIN, running_->taskCost, true);
    Trace(*running_, "rewards");
    if (TaskHandler* handler = TaskHandler::PlayerTaskHandler()) handler->HandleTaskRewards(*running_);
}

void TaskExecutor::AfterFlight() {
    Trace(*running_, "environment");
    TaskStage::UnlockEnvironment(running_->taskEnvironment);
    TaskStage::SwitchEnvironment(running_->taskEnvironment);
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->HideView();
    TaskView* view = TaskHandler::TaskView();
    // With no task view on screen there is no hide to wait for, so the next step is called
    // directly.
    if (view == nullptr || !view->IsActive()) {
        AfterTaskViewHidden();
        return;
    }
    view->HideView(Then(&TaskExecutor::AfterTaskViewHidden));
}

void TaskExecutor::AfterTaskViewHidden() {
    NoteIntroductionView* notes = GameplayUIManager::TryGetView<NoteIntroductionView>();
    const bool premium = running_->TaskCommand != nullptr && running_->TaskCommand->HasPremiumItems();
    // The introduction is put in front of the dialogue when the task has premium items and IsSown
    // is still false; otherwise the chain goes straight on.
    if (notes == nullptr || NoteIntroductionView::IsSown() || !premium) {
        PlayPreTaskDialogue();
        return;
    }
    Trace(*running_, "note introduction");
    notes->RegisterOnHideComplete(Then(&TaskExecutor::PlayPreTaskDialogue));
    notes->ShowViewInQueue();
}

void TaskExecutor::PlayPreTaskDialogue() {
    if (running_->PreTaskDialogueTreeId() != 0)
        Trace(*running_, "dialogue T_" + std::to_string(running_->PreTaskDialogueTreeId()));
    PlayDialogue(running_->PreTaskDialogueTreeId(), Then(&TaskExecutor::PlayPreTaskClip));
}

void TaskExecutor::PlayPreTaskClip() {
    Trace(*running_, "pre-task clip");
    TaskStage::PlayPreTaskClip(*running_, Then(&TaskExecutor::PlayChange));
}

void TaskExecutor::PlayChange() {
    if (IsTaskWithChoice()) {
        // A task with choices is paid as its popup opens; the popup saves the look applied.
        Trace(*running_, "choice popup");
        ChoiceView* choices = GameplayUIManager::TryGetView<ChoiceView>();
        if (choices != nullptr) choices->ShowView(running_, false, Then(&TaskExecutor::AfterChange), nullptr);
        PayTask();
        // The task has been paid by now, so a missing popup must not strand it: the chain goes on
        // to close the task.
        if (choices == nullptr) {
            engine::Log::Error("TaskExecutor: no choice popup for task " +
                               std::to_string(running_->TaskIndex()));
            AfterChange();
        }
        return;
    }
    Trace(*running_, "camera");
    TaskStage::MoveCamera(running_->cameraOffset);
    Trace(*running_, "command");
    if (running_->TaskCommand == nullptr) {
        engine::Log::Error("TaskExecutor: task " + std::to_string(running_->TaskIndex()) + " has no command");
        // A task without a command changes nothing in the world but is still carried through to
        // Finish, which frees scrolling and the underWay_ count.
        AfterChange();
        return;
    }
    running_->TaskCommand->ExecuteCommand(Then(&TaskExecutor::AfterChange));
}

void TaskExecutor::AfterChange() {
    Trace(*running_, "recentre");
    TaskStage::RecenterCamera();
    Trace(*running_, "post-task clip");
    TaskStage::PlayPostTaskClip(*running_, Then(&TaskExecutor::AfterPostTaskClip));
}

void TaskExecutor::AfterPostTaskClip() {
    Trace(*running_, "back key unblocked");
    BlockBackKey(false);
    // The button reacts again while the closing dialogue may still play. underWay_ is held until
    // Finish, so a tap in between is turned back by PerformTask.
    Interactable(true);
    if (running_->PostTaskDialogueTreeId() != 0)
        Trace(*running_, "dialogue T_" + std::to_string(running_->PostTaskDialogueTreeId()));
    PlayDialogue(running_->PostTaskDialogueTreeId(), Then(&TaskExecutor::Finish));
}

void TaskExecutor::Finish() {
    TaskStage::SetScrolling(true);
    Trace(*running_, "completed");
    // Released before the task is handed over, because the handler's closing steps may run the
    // caller's callback, and that may start the next task.
    EndSequence();
    Callback onComplete = std::exchange(onExecutionComplete, nullptr);
    // A copy of its own keeps this task at hand if a callback starts another one and replaces
    // running_.
    std::shared_ptr<TaskDataSO> task = running_;
    if (TaskHandler* handler = TaskHandler::PlayerTaskHandler()) {
        handler->OnTaskCompleted(task, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    TaskStage::PlayDefaultClip();
}

}  // namespace game
