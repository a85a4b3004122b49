/*
 * Carries a played task's requests to the camera, the environments and the active character,
 * looking each of them up at the moment of the call and holding no state of its own. Framing first
 * gathers a world box from the sprites the task's command affects, then passes it with the task's
 * offset to the camera mover; without a box or a camera it falls back to the plain offset move.
 * Clip calls hand their continuation to the animator, or run it directly when there is no active
 * character, so the task's sequence can go on.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskStage.h"

#include <optional>
#include <utility>

#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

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

// Grows the box by one sprite. The box starts as none, not as a zero-size box, because that would
// pull in the world origin: sprites spanning x 2 to 4 and 5 to 7 must give 2 to 7, not 0 to 7.
void Encapsulate(engine::SpriteRenderer& renderer, std::optional<engine::Bounds>& box) {
    if (!renderer.isActiveAndEnabled() || renderer.sprite == nullptr) return;
    const engine::Bounds part = renderer.bounds();
    if (!box) {
        box = part;
        return;
    }
    box->Encapsulate(part.min());
    box->Encapsulate(part.max());
}

// The world box of the sprites shown under object; none when nothing shows.
void EncapsulateAll(const engine::GameObject& object, std::optional<engine::Bounds>& box) {
    if (!object.activeInHierarchy()) return;
    for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>())
        Encapsulate(*renderer, box);
}

// An item's own picture: its effects (petals in flight, dust) may wander far from it.
void EncapsulateItem(const engine::GameObject& object, std::optional<engine::Bounds>& box) {
    if (!object.activeInHierarchy()) return;
    // An item with its own renderer counts by that one alone, even when it is disabled and adds
    // nothing; the children are searched only when the object has no renderer itself.
    if (engine::SpriteRenderer* own = object.GetComponent<engine::SpriteRenderer>())
        Encapsulate(*own, box);
    else
        EncapsulateAll(object, box);
}

// What a task changes, as the player should see it: the whole character when it is hers,
// else the looks of its items on show now.
std::optional<engine::Bounds> Focus(BaseCommand& command) {
    std::optional<engine::Bounds> box;
    ScenarioEntity* entity = command.targetEntity.Get();
    // For the character the choices are never looked at: when she is inactive the box stays none
    // and the caller uses the offset alone.
    if (entity != nullptr && entity->GetComponent<Character>() != nullptr) {
        EncapsulateAll(entity->gameObject(), box);
        return box;
    }
    // Only items already made: a look never previewed has nothing to show yet.
    for (const ChoiceItemData& choice : command.GetChoiceItemsData())
        if (EntityAssetSO* asset = command.GetItemSO(choice.ItemData.LumaroAssetId().Id()))
            if (Item* item = asset->ExistingItem()) EncapsulateItem(item->gameObject(), box);
    return box;
}

}  // namespace

void TaskStage::FrameAbove(const TaskDataSO& task, float popupTop) {
    CameraOffsetHandler* mover = Camera();
    if (mover == nullptr) return;
    std::optional<engine::Bounds> focus =
        task.TaskCommand == nullptr ? std::nullopt : Focus(*task.TaskCommand);
    engine::GameObject* eye = mover->_camTransform.Get();
    engine::Camera* camera = eye == nullptr ? nullptr : eye->GetComponent<engine::Camera>();
    // A task without a command also ends up here. MoveCamera ignores a zero offset, so such a task
    // may leave the camera where it is.
    if (!focus || camera == nullptr) {
        MoveCamera(task.cameraOffset);
        return;
    }
    // Turns the popup's top edge from pixels into a share of the view: with a full-screen camera
    // 2400 pixels tall, popupTop 600 gives 0.25, leaving 0.25 to 1 for the focus.
    const float clearBottom = camera->ScreenToViewportPoint({0.0f, popupTop, 0.0f}).y;
    mover->FrameUncovered(task.cameraOffset, *focus, clearBottom, 1.0f);
}

void TaskStage::SetScrolling(bool on) {
    if (on) {
        ViewportScroller::ActivateScrolling();
    } else {
        ViewportScroller::DeactivateScrolling();
    }
}

void TaskStage::UnlockEnvironment(ENVIRONMENT_TYPE environment) {
    // A function set on the player's handler replaces the environment bar's unlocking; the two
    // never both run.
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
    // The callback is moved into the animator, so the return is needed: past it, a moved-from
    // function would be tested and called.
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayPreTaskAnimation(task.TaskIndex(), std::move(then));
        return;
    }
    // Calling an empty std::function throws, so a caller that passes none is let through here.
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
