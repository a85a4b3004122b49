#include "game/MainGame/DragAndDrop/BoardItemMover.h"

#include "engine/input/PointerEventData.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Managers/CameraRefHolder.h"

namespace game {
namespace {

engine::Camera* BoardCamera() {
    if (CameraRefHolder* cameras = CameraRefHolder::Instance()) {
        if (engine::GameObject* object = cameras->GameplayCamera.Get()) {
            if (engine::Camera* camera = object->GetComponent<engine::Camera>()) return camera;
        }
    }
    return engine::Camera::main().Get();
}

}  // namespace

void BoardItemMover::Initialize() {
    _defaultStartDragMask = dragStartLayerMask;
    _defaultEndDragMask = dragEndLayerMask;
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
}

void BoardItemMover::ResetMask() {
    dragStartLayerMask = _defaultStartDragMask;
    dragEndLayerMask = _defaultEndDragMask;
}

void BoardItemMover::SetDragLayer(engine::LayerMask startDragLayer, engine::LayerMask endDragLayer) {
    dragStartLayerMask = startDragLayer;
    dragEndLayerMask = endDragLayer;
}

void BoardItemMover::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Camera* camera = BoardCamera();
    if (camera == nullptr) return;
    engine::Vector2 at = eventData.position;
    engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(
        camera->ScreenPointToRay({at.x, at.y, 0.0f}), _distance, dragStartLayerMask);
    engine::GameObject* object = hit.gameObject();
    if (object == nullptr) return;
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    engine::Weak<engine::GameObject> target(object);
    if (IPointerDown* pressed = object->GetComponent<IPointerDown>()) pressed->OnPointerDown();
    _selectedItemTransform = target.Get();  // the press may have removed what it hit
}

void BoardItemMover::OnPointerUp(engine::PointerEventData&) {
    engine::GameObject* object = _selectedItemTransform.Get();
    _selectedItemTransform.Reset();
    if (object == nullptr) return;
    BaseItem* item = object->GetComponent<BaseItem>();
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    if (item == nullptr || frame == nullptr) return;
    if (frame->IsItemSelected(item)) {
        if (IPointerSecondClick* use = dynamic_cast<IPointerSecondClick*>(item)) use->OnPointerSecondClick();
        return;
    }
    frame->SetSelectedFrame(item);
}

}  // namespace game
