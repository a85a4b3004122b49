#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"

#include <utility>

#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"

namespace game {

namespace {

CharacterAnimator* ActiveAnimator() {
    LumaroManager* story = LumaroManager::Instance();
    Character* character = story == nullptr ? nullptr : story->ActiveCharacter();
    return character == nullptr ? nullptr : character->CharacterAnimator();
}

CameraOffsetHandler* Camera() {
    LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance();
    return environments == nullptr ? nullptr : environments->CameraOffsetHandler();
}

}  // namespace

// Each part of the story world may be missing (a board-only scene, a test):
// its call then does nothing and goes on at once.

void TaskStage::SetScrolling(bool on) {
    if (on)
        ViewportScroller::ActivateScrolling();
    else
        ViewportScroller::DeactivateScrolling();
}

void TaskStage::UnlockEnvironment(ENVIRONMENT_TYPE environment) {
    if (LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance()) bar->SetUnlockEnvironment(environment);
    if (TaskHandler* handler = TaskHandler::PlayerTaskHandler();
        handler != nullptr && handler->unlockEnvironment)
        handler->unlockEnvironment(environment);
}

void TaskStage::SwitchEnvironment(ENVIRONMENT_TYPE environment) {
    if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance())
        environments->SwitchEnvironment(environment);
}

void TaskStage::MoveCamera(engine::Vector3 offset) {
    if (CameraOffsetHandler* camera = Camera()) camera->MoveCamera(offset);
}

void TaskStage::RecenterCamera() {
    if (CameraOffsetHandler* camera = Camera()) camera->RecenterCamera();
}

void TaskStage::PlayPreTaskClip(const TaskDataSO& task, Callback then) {
    if (CharacterAnimator* animator = ActiveAnimator())
        animator->PlayPreTaskAnimation(task.TaskIndex(), std::move(then));
    else if (then)
        then();
}

void TaskStage::PlayPostTaskClip(const TaskDataSO& task, Callback then) {
    if (CharacterAnimator* animator = ActiveAnimator())
        animator->PlayPostTaskAnimation(task.TaskIndex(), std::move(then));
    else if (then)
        then();
}

void TaskStage::PlayDefaultClip() {
    if (CharacterAnimator* animator = ActiveAnimator()) animator->PlayDefaultAnimation();
}

}  // namespace game
