/*
 * Fills one task card and runs its task when the go button is pressed. InitializeSlot must come
 * before a press, because it binds the executor to the task and the button as well as filling the
 * texts. A press hands control to the executor, which calls back when it is done; the card then
 * restores the interface, announces new tasks and fires the tutorial hook. The card may be
 * destroyed in between, so the callback holds it weakly.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskViewSlot.h"

#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/NewTaskFxHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskExecutor.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// Defined here because the header merely forward-declares the executor, yet its default member
// initialiser needs one.
std::shared_ptr<TaskExecutor> TaskViewSlot::MakeExecutor() {
    return TaskExecutor::Make();
}

// A copy gets an executor of its own. Copying the pointer would make two cards share one, and
// binding a task on either would rebind the other. A new field must be added to this list by hand.
TaskViewSlot::TaskViewSlot(const TaskViewSlot& other)
    : engine::Behaviour(other),
      taskProgressionViewImage(other.taskProgressionViewImage),
      taskTitle(other.taskTitle),
      taskCost(other.taskCost),
      taskCompleteButton(other.taskCompleteButton),
      taskSlotRewards(other.taskSlotRewards),
      taskRewardObject(other.taskRewardObject),
      taskData(other.taskData),
      onTaskCompleteInTutorial(other.onTaskCompleteInTutorial),
      taskExecutor(MakeExecutor()) {}

void TaskViewSlot::ActivateSlot() {
    gameObject().SetActive(true);
}

void TaskViewSlot::InitializeSlot(std::shared_ptr<TaskDataSO> task) {
    taskData = std::move(task);
    // Bound even when the task is null, so the executor does not keep the previous one; the texts
    // and pictures are then left as they were.
    taskExecutor->InitializeTaskExecution(taskData, taskCompleteButton);
    if (taskData == nullptr) return;
    // A task without a sprite leaves the card's earlier picture in place.
    if (engine::Image* picture = taskProgressionViewImage.Get();
        picture != nullptr && taskData->taskProgressionViewSprite != nullptr)
        picture->SetSprite(taskData->taskProgressionViewSprite);
    if (engine::Text* title = taskTitle.Get()) title->SetText(taskData->taskTitle);
    if (engine::Text* cost = taskCost.Get()) cost->SetText(std::to_string(taskData->taskCost));
    for (std::size_t i = 0; i < taskSlotRewards.size(); ++i) {
        const RewardCell& cell = taskSlotRewards[i];
        // With four cells and two rewards, cells 0 and 1 are filled and 2 and 3 switched off.
        // Rewards beyond the last cell are not shown.
        const bool shown = i < taskData->rewards.size();
        if (engine::GameObject* root = cell.root.Get()) root->SetActive(shown);
        if (!shown) continue;
        const RewardData& reward = taskData->rewards[i];
        if (engine::Image* image = cell.rewardImage.Get())
            image->SetSprite(SpriteHandler::PictureOf(reward.Id()));
        if (engine::Text* text = cell.rewardText.Get()) text->SetText("x" + std::to_string(reward.quantity));
    }
}

void TaskViewSlot::OnCompleteButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    engine::Weak<TaskViewSlot> weak(this);
    taskExecutor->PerformTask([weak] {
        if (TaskViewSlot* slot = weak.Get()) slot->OnExecutionComplete();
    });
}

void TaskViewSlot::OnExecutionComplete() {
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    // A player sent to the board for coins does not get the home back over it.
    GameManager* game = GameManager::Instance();
    const bool onBoard = GameManager::IsCoreGameplayActive() || (game != nullptr && game->IsEnteringBoard());
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
        home != nullptr && !home->IsActive() && !onBoard)
        home->ShowView();
    // The tasks the finished one brought fly into the home's task button.
    TaskHandler* tasks = TaskHandler::PlayerTaskHandler();
    // The whole pending list is passed; the effect itself drops tasks it already knows. On the
    // board the call is skipped, so new tasks are not marked as known by it.
    if (NewTaskFxHandler* fx = NewTaskFxHandler::Instance(); fx != nullptr && tasks != nullptr && !onBoard)
        fx->AddTaskFx(tasks->GetPendingTasks());
    // The hook is emptied before it is called, so it runs once and may register a successor
    // without having it wiped.
    if (TaskHook hook = std::exchange(onTaskCompleteInTutorial, nullptr)) hook(taskData.get());
}

void TaskViewSlot::SetInteraction(bool flag) {
    taskExecutor->Interactable(flag);
}

}  // namespace game
