#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"

#include <utility>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"

namespace game {

// The environments, the story camera, the viewport and the character's task
// clips join the story world as it grows; until a part is there, its call
// does nothing and goes on at once.

void TaskStage::SetScrolling(bool /*on*/) {}

void TaskStage::UnlockEnvironment(ENVIRONMENT_TYPE environment) {
    if (TaskHandler* handler = TaskHandler::PlayerTaskHandler();
        handler != nullptr && handler->unlockEnvironment)
        handler->unlockEnvironment(environment);
}

void TaskStage::SwitchEnvironment(ENVIRONMENT_TYPE /*environment*/) {}

void TaskStage::MoveCamera(engine::Vector3 /*offset*/) {}

void TaskStage::RecenterCamera() {}

void TaskStage::PlayPreTaskClip(const TaskDataSO& /*task*/, Callback then) {
    if (then) then();
}

void TaskStage::PlayPostTaskClip(const TaskDataSO& /*task*/, Callback then) {
    if (then) then();
}

void TaskStage::PlayDefaultClip() {}

}  // namespace game
