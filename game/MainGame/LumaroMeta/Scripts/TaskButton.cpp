#include "game/MainGame/LumaroMeta/Scripts/TaskButton.h"

#include <utility>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {

void TaskButton::SetData(std::shared_ptr<TaskDataSO> task) {
    taskData = std::move(task);
    if (taskData == nullptr || taskData->editButtonData == nullptr) return;
    const TaskButtonDataSO& edit = *taskData->editButtonData;
    engine::SpriteRenderer* renderer = taskImageSpriteRenderer.Get();
    if (renderer != nullptr) renderer->sprite = edit.taskControlSprite;
    if (!edit.isFlipped) return;
    const engine::Vector3 halfTurn(0.0f, 180.0f, 0.0f);
    if (renderer != nullptr) renderer->gameObject().transform().SetLocalEulerAngles(halfTurn);
    gameObject().transform().SetLocalEulerAngles(halfTurn);
}

void TaskButton::Reposition() {
    if (taskData == nullptr || taskData->editButtonData == nullptr) return;
    const engine::Vector2 place = taskData->editButtonData->buttonPlacementLocalToEnvironment;
    gameObject().transform().SetLocalPosition(engine::Vector3(place.x, place.y, 0.0f));
}

engine::Template TaskButton::Template() {
    return {"TaskButton", [](engine::GameObject& root) {
                engine::GameObject& picture = engine::GameObject::Create("TaskImage", &root);
                TaskButton& button = root.AddComponent<TaskButton>();
                button.taskImageSpriteRenderer = &picture.AddComponent<engine::SpriteRenderer>();
            }};
}

}  // namespace game
