#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"

#include <utility>

#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimator.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/CameraOffsetHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportScroller.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"

namespace game {

namespace {

CameraOffsetHandler* Camera() {
    LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance();
    return environments == nullptr ? nullptr : environments->CameraOffsetHandler();
}

CharacterAnimator* Animator() {
    LumaroManager* manager = LumaroManager::Instance();
    Character* character = manager == nullptr ? nullptr : manager->ActiveCharacter();
    return character == nullptr ? nullptr : character->CharacterAnimator();
}

}  // namespace

void TaskStage::SetScrolling(bool on) {
    if (on) {
        ViewportScroller::ActivateScrolling();
    } else {
        ViewportScroller::DeactivateScrolling();
    }
}

void TaskStage::UnlockEnvironment(ENVIRONMENT_TYPE environment) {
    if (TaskHandler* handler = TaskHandler::PlayerTaskHandler();
        handler != nullptr && handler->unlockEnvironment) {
        handler->unlockEnvironment(environment);
        return;
    }
    if (LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance()) bar->SetUnlockEnvironment(environment);
}

void TaskStage::SwitchEnvironment(ENVIRONMENT_TYPE environment) {
    if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance())
        environments->SwitchEnvironment(environment);
}

void TaskStage::MoveCamera(engine::Vector3 offset) {
    if (offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f) return;
    if (CameraOffsetHandler* camera = Camera()) camera->MoveCamera(offset);
}

void TaskStage::RecenterCamera() {
    if (CameraOffsetHandler* camera = Camera()) camera->RecenterCamera();
}

void TaskStage::PlayPreTaskClip(const TaskDataSO& task, Callback then) {
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayPreTaskAnimation(task.TaskIndex(), std::move(then));
        return;
    }
    if (then) then();
}

void TaskStage::PlayPostTaskClip(const TaskDataSO& task, Callback then) {
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayPostTaskAnimation(task.TaskIndex(), std::move(then));
        return;
    }
    if (then) then();
}

void TaskStage::PlayDefaultClip() {
    if (CharacterAnimator* animator = Animator()) animator->PlayDefaultAnimation();
}

}  // namespace game
