/*
 * Lets the player tap a small picture in a room to reopen the choices of the task behind it. The
 * template builds the object; SetData then gives it a task and sizes it to that task's sprite, and
 * Reposition puts it in place. A tap raises a flag shared by all buttons, hides the surrounding
 * interface and opens the choices, whose closing lowers the flag and brings the interface back.
 * Both ends of that path must run, because a raised flag blocks taps on every button.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskButton.h"

#include <utility>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsController.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsControllerView.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloaterItem.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TaskButton::SetData(std::shared_ptr<TaskDataSO> task) {
    taskData = std::move(task);
    if (taskData == nullptr || taskData->editButtonData == nullptr) return;
    const TaskButtonDataSO& edit = *taskData->editButtonData;
    engine::SpriteRenderer* renderer = taskImageSpriteRenderer.Get();
    if (renderer != nullptr) renderer->sprite = edit.taskControlSprite;
    if (renderer != nullptr && renderer->sprite != nullptr) {
        const engine::Sprite& picture = *renderer->sprite;
        // Pixels over pixels per unit gives world units: a 200 by 100 picture at 100 pixels per
        // unit is 2 by 1.
        const engine::Vector2 size(picture.Width() / picture.PixelsPerUnit(),
                                   picture.Height() / picture.PixelsPerUnit());
        if (auto* tapArea = GetComponent<engine::BoxCollider2D>()) tapArea->size = size;
        // The floater gets the same width and height as the tap area, with no depth, so both agree
        // with what is drawn.
        if (ViewportFloaterItem* floater = FloaterItem())
            floater->boundArea = engine::Bounds({}, engine::Vector3(size.x, size.y, 0.0f));
    }
    if (!edit.isFlipped) return;
    const engine::Vector3 halfTurn(0.0f, 180.0f, 0.0f);
    if (renderer != nullptr) renderer->gameObject().transform().SetLocalEulerAngles(halfTurn);
    gameObject().transform().SetLocalEulerAngles(halfTurn);
}

// Needs SetData first; without a task and its button data the button stays where it is. The place
// is local, so the parent must be the environment it was measured in.
void TaskButton::Reposition() {
    if (taskData == nullptr || taskData->editButtonData == nullptr) return;
    const engine::Vector2 place = taskData->editButtonData->buttonPlacementLocalToEnvironment;
    gameObject().transform().SetLocalPosition(engine::Vector3(place.x, place.y, 0.0f));
}

void TaskButton::OnTaskButtonClick() {
    if (isClick || taskData == nullptr) return;
    // Looked up before the flag goes up: with no choices view nothing would ever call back to
    // lower it.
    ChoiceView* choices = GameplayUIManager::TryGetView<ChoiceView>();
    if (choices == nullptr) return;
    isClick = true;
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>(); bar != nullptr && bar->IsActive())
        bar->HideView();
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    if (EditButtonsController* edit =
            home == nullptr ? nullptr
                            : home->gameObject().GetComponentInChildren<EditButtonsController>(true))
        edit->HideTaskEditButtons();
    if (EditButtonsControllerView* strip = GameplayUIManager::TryGetView<EditButtonsControllerView>();
        strip != nullptr && strip->IsActive())
        strip->HideView();
    // No callback is passed, and the choices are opened straight after this call.
    TaskStage::PlayPreTaskClip(*taskData, nullptr);
    engine::Weak<TaskButton> self(this);
    // One closure serves both ways of closing. If the button has been destroyed meanwhile, the
    // static flag is still lowered, so the other buttons keep taking taps.
    auto closed = [self] {
        if (TaskButton* button = self.Get()) {
            button->OnTaskComplete();
        } else {
            isClick = false;
        }
    };
    choices->ShowView(taskData, true, closed, closed);
}

void TaskButton::OnTaskComplete() {
    isClick = false;
    TaskStage::RecenterCamera();
    // The default clip is chained to the end of the task's clip, while the top bar and the home
    // return without waiting for it.
    TaskStage::PlayPostTaskClip(*taskData, [] { TaskStage::PlayDefaultClip(); });
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>(); bar != nullptr && !bar->IsActive())
        bar->ShowView();
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>(); home != nullptr && !home->IsActive())
        home->ShowView();
}

ViewportFloaterItem* TaskButton::FloaterItem() {
    return GetComponent<ViewportFloaterItem>();
}

engine::Template TaskButton::Template() {
    return {"TaskButton", [](engine::GameObject& root) {
                // The picture is a child object, while the button, tap area and floater sit on the
                // root, where GetComponent finds them.
                engine::GameObject& picture = engine::GameObject::Create("TaskImage", &root);
                TaskButton& button = root.AddComponent<TaskButton>();
                button.taskImageSpriteRenderer = &picture.AddComponent<engine::SpriteRenderer>();
                button.taskImageSpriteRenderer.Get()->sortingOrder = kSortingOrder;
                root.AddComponent<engine::BoxCollider2D>();  // taps reach the button
                root.AddComponent<ViewportFloaterItem>();
            }};
}

}  // namespace game
