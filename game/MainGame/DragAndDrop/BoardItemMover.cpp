/*
 * Turns pointer events on the board into selection, use, merge glow and drops. A press stores the
 * object hit through the start mask; the release then selects that object's item or uses it, but a
 * drag start takes the stored object first, so the release that ends a drag causes no tap. The
 * lifted item hangs on the drag layer, and moving the layer carries it. A release ends the item's
 * drag state, restores its collider and parent, then passes it to the storage strip, the drop
 * rules or its way back. Item handles are weak and read again after calls that may remove the
 * item.
 */
#include "game/MainGame/DragAndDrop/BoardItemMover.h"

#include "engine/input/PointerEventData.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/DragAndDrop/RuleManager.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ScreenPoint.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDragEnd.h"
#include "game/MainGame/Gameplay/Items/IDragStart.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageMiniView.h"

namespace game {
namespace {

// Prefers the gameplay camera and falls back to the main one when the holder, its object or the
// camera component is missing. The result can still be null, so callers check it.
engine::Camera* BoardCamera() {
    if (CameraRefHolder* cameras = CameraRefHolder::Instance()) {
        if (engine::GameObject* object = cameras->GameplayCamera.Get()) {
            if (engine::Camera* camera = object->GetComponent<engine::Camera>()) return camera;
        }
    }
    return engine::Camera::main().Get();
}

// Has no effect on an item without a cell, because SetSelectedFrame refuses it.
void Select(BaseItem& item) {
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->SetSelectedFrame(&item);
}

void WrongDrop(BaseItem& item) {
    if (IDraggable* draggable = dynamic_cast<IDraggable*>(&item)) draggable->OnWrongDrop();
}

void SetCollider(BaseItem& item, bool on) {
    if (engine::Collider2D* collider = item.Collider()) collider->SetEnabled(on);
}

}  // namespace

// The first mover to wake stays the current one while it lives; a second does not replace it. A
// missing drag layer is created under the mover's own parent, beside the mover.
void BoardItemMover::Awake() {
    if (current_.Get() == nullptr) current_ = this;
    if (parentTransform.Get() == nullptr) {
        engine::GameObject* root = gameObject().parent();
        parentTransform = &engine::GameObject::Create("DragLayer", root);
    }
}

// Only the registered mover clears the handle, so destroying a second one leaves the first
// reachable.
void BoardItemMover::OnDestroy() {
    if (current_.Is(this)) current_.Reset();
}

// Must run after the masks have been set and before ResetMask, which restores the copies taken
// here.
void BoardItemMover::Initialize() {
    _defaultStartDragMask = dragStartLayerMask;
    _defaultEndDragMask = dragEndLayerMask;
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
}

void BoardItemMover::ResetMask() {
    dragStartLayerMask = _defaultStartDragMask;
    dragEndLayerMask = _defaultEndDragMask;
}

// Leaves the remembered defaults alone, so ResetMask can undo any number of these calls.
void BoardItemMover::SetDragLayer(engine::LayerMask startDragLayer, engine::LayerMask endDragLayer) {
    dragStartLayerMask = startDragLayer;
    dragEndLayerMask = endDragLayer;
}

// Only drops the handles: collider, parent and position of a lifted item stay as they are. It
// therefore comes last, after the steps that put the item back.
void BoardItemMover::ResetSelectedItem() {
    _draggableItem.Reset();
    _selectedItemTransform.Reset();
}

// Works on the item in _draggableItem, so it must run before ResetSelectedItem; after that it
// would do nothing.
void BoardItemMover::ResetParent() {
    BaseItem* item = _draggableItem.Get();
    ItemsFactory* factory = ItemsFactory::Instance();
    if (item != nullptr && factory != nullptr) item->transform().SetParent(&factory->transform(), true);
}

// OnDrag calls this on every move without a merge target, and the early return keeps the effect
// from being stopped again each time.
void BoardItemMover::StopGlow() {
    if (glowTarget_.Get() == nullptr) return;
    glowTarget_.Reset();
    if (CoreItemMergingAnimation* particles = CoreAnimationManager::Particles())
        particles->StopMergeableEffect();
}

// Ends a drag without looking at what lies under the finger. The item gets its collider and the
// factory as parent back before OnWrongDrop, and is selected only after that.
void BoardItemMover::ForceDropOnStartPosition() {
    StopGlow();
    BaseItem* item = _draggableItem.Get();
    if (item != nullptr) {
        if (IDragEnd* end = dynamic_cast<IDragEnd*>(item)) end->OnEndDrag();
        SetCollider(*item, true);
        ResetParent();
        WrongDrop(*item);
        Select(*item);
    }
    ResetSelectedItem();
}

// Null means no camera or nothing of the mask within _distance; callers treat both as a miss.
engine::GameObject* BoardItemMover::Cast(engine::Vector2 screen, engine::LayerMask mask) const {
    engine::Camera* camera = BoardCamera();
    if (camera == nullptr) return nullptr;
    engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(
        camera->ScreenPointToRay({screen.x, screen.y, 0.0f}), _distance, mask);
    return hit.gameObject();
}

void BoardItemMover::OnPointerDown(engine::PointerEventData& eventData) {
    engine::GameObject* object = Cast(eventData.position, dragStartLayerMask);
    if (object == nullptr) return;
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    engine::Weak<engine::GameObject> target(object);
    if (IPointerDown* pressed = object->GetComponent<IPointerDown>()) pressed->OnPointerDown();
    _selectedItemTransform = target.Get();  // the press may have removed what it hit
}

// The handle is cleared before anything else, so one press gives at most one tap. The first tap on
// an item finds it unselected and frames it; a second tap finds it selected and calls
// OnPointerSecondClick instead.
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

void BoardItemMover::OnBeginDrag(engine::PointerEventData&) {
    HoldItemForDrag();
}

void BoardItemMover::HoldItemForDrag() {
    engine::GameObject* object = _selectedItemTransform.Get();
    // Cleared even when the item turns out not to be draggable, so the release after such a drag
    // does not count as a tap.
    _selectedItemTransform.Reset();
    if (object == nullptr) return;
    BaseItem* item = object->GetComponent<BaseItem>();
    // Boxes and wrapped items are not draggable and stay where they are.
    if (item == nullptr || dynamic_cast<IDraggable*>(item) == nullptr) return;
    _draggableItem = item;
    // With its collider off the lifted item cannot catch the rays of OnDrag and OnEndDrag, which
    // then reach what lies beneath it. Each way of ending the drag has to switch it on again.
    SetCollider(*item, false);
    if (engine::GameObject* layer = parentTransform.Get()) {
        item->transform().SetParent(&layer->transform(), false);
        item->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // Hides the frame but keeps the selection, unlike ResetSelectedFrame.
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    item->SetInfoView();
    if (IDragStart* start = dynamic_cast<IDragStart*>(item)) start->OnStartDrag();
}

void BoardItemMover::OnDrag(engine::PointerEventData& eventData) {
    BaseItem* item = _draggableItem.Get();
    if (item == nullptr) return;
    if (engine::Camera* camera = BoardCamera()) {
        if (engine::GameObject* layer = parentTransform.Get()) {
            engine::Vector3 at =
                camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 10.0f});
            // The item sits at the layer's origin, so moving the layer is enough to keep it under
            // the finger.
            layer->transform().SetPosition(at);
        }
    }
    // The start mask is used here because the glow looks for items; the drop uses the end mask to
    // find cells.
    engine::GameObject* object = Cast(eventData.position, dragStartLayerMask);
    BaseItem* target = object == nullptr ? nullptr : object->GetComponent<BaseItem>();
    const BaseItemDataSO* definition = target == nullptr ? nullptr : target->GetBaseItemDataSO();
    // Both items must be mergeable, share an item id and be below the top level. Two equal items
    // of level 2 out of 5 glow; two equal ones at level 5 do not, nor does a level 2 over a level
    // 3 with another id.
    bool glow = target != nullptr && target != item && dynamic_cast<IMergeableItem*>(target) != nullptr &&
                dynamic_cast<IMergeableItem*>(item) != nullptr && definition != nullptr &&
                !definition->IsMaxLevel() && target->ItemId() == item->ItemId();
    if (glow) {
        // Runs on each move over the target, and the effect is placed at the target rather than at
        // the finger.
        glowTarget_ = target;
        if (CoreItemMergingAnimation* particles = CoreAnimationManager::Particles())
            particles->PlayMergeableEffect(target->transform().position());
    } else {
        StopGlow();
    }
}

void BoardItemMover::OnEndDrag(engine::PointerEventData& eventData) {
    StopGlow();
    BaseItem* item = _draggableItem.Get();
    if (item != nullptr) {
        // Cast while the lifted item's collider is still off; it is switched on only below.
        engine::GameObject* object = Cast(eventData.position, dragEndLayerMask);
        // OnEndDrag may remove the object that was hit. The weak handle then yields null, and the
        // drop is treated as a miss that sends the item back.
        engine::Weak<engine::GameObject> hit(object);
        if (IDragEnd* end = dynamic_cast<IDragEnd*>(item)) end->OnEndDrag();
        SetCollider(*item, true);
        engine::Collider2D* collider =
            hit.Get() == nullptr ? nullptr : hit.Get()->GetComponent<engine::Collider2D>();
        // The storage strip is on the canvas, over the world: a release over it stores.
        if (StorageMiniView* mini = StorageMiniView::At(eventData.position)) {
            ResetParent();
            if (GameStorageHandler::Instance() != nullptr) {
                // The callback holds the mover weakly, so it does nothing once the mover is gone.
                // It must also run before AddItem returns, because OnStorageDrop reads
                // _draggableItem and the end of this method clears it.
                engine::Weak<BoardItemMover> weak(this);
                mini->AddItem(item, [weak](bool stored) {
                    if (BoardItemMover* mover = weak.Get()) mover->OnStorageDrop(stored);
                });
            } else {
                WrongDrop(*item);
            }
        } else if (collider == nullptr) {
            ResetParent();
            WrongDrop(*item);
            // The handle is read again because OnWrongDrop may have removed the item.
            if (BaseItem* back = _draggableItem.Get()) Select(*back);
        } else {
            OnItemDrop(*collider);
        }
    }
    // Reached by every outcome, and last, since the drop handlers read the dragged item from the
    // handle.
    ResetSelectedItem();
}

// A cell is tried first, then the mini storage. Once CheckOnDropRule has been called the outcome
// belongs to the rules and nothing more is done here; a cell without a rule manager falls through
// to the checks below and normally ends as a wrong drop.
void BoardItemMover::OnItemDrop(engine::Collider2D& collider) {
    ResetParent();
    BaseItem* item = _draggableItem.Get();
    if (item == nullptr) return;
    engine::GameObject& object = collider.gameObject();
    if (Cell* cell = object.GetComponent<Cell>()) {
        if (RuleManager* rules = RuleManager::Instance()) {
            rules->CheckOnDropRule(*cell, item);
            return;
        }
    }
    StorageMiniView* mini = object.GetComponent<StorageMiniView>();
    if (GameStorageHandler::Instance() != nullptr && mini != nullptr) {
        engine::Weak<BoardItemMover> weak(this);
        mini->AddItem(item, [weak](bool stored) {
            if (BoardItemMover* mover = weak.Get()) mover->OnStorageDrop(stored);
        });
        return;
    }
    WrongDrop(*item);  // neither a cell nor the storage: the selection stays as it is
}

void BoardItemMover::OnStorageDrop(bool stored) {
    BaseItem* item = _draggableItem.Get();
    if (item == nullptr) return;
    if (stored) {
        // Off its cell before the storage hides it and saves the board, so the save holds "" there.
        item->ResetCell();
        return;
    }
    WrongDrop(*item);
    Select(*item);
    ToastMessageHandler* toasts = ToastMessageHandler::Instance();
    if (toasts == nullptr) return;
    // Read after OnWrongDrop, so the toast uses the position the item has after that call.
    engine::Vector3 at = ScreenPointOfBoard(item->transform().position());
    // Bubbles are tested first, so one gets its own message even if it is also an IStorageItem.
    // Any other storable item that was refused is reported as a full storage, and the rest as not
    // valid.
    if (item->ItemType() == ItemType::Bubble) {
        toasts->PlayImageToastMessageAnimation(MessageType::BubbleNotStoreInStorage, at);
    } else if (dynamic_cast<IStorageItem*>(item) != nullptr) {
        toasts->PlayImageToastMessageAnimation(MessageType::StorageFull, at);
    } else {
        toasts->PlayImageToastMessageAnimation(at, nullptr, "Not Valid Item");
    }
}

}  // namespace game
