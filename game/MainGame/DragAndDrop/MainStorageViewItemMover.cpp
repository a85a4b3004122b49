/*
 * Lets the player click storage slots and drag stored items out of them. A press remembers the
 * slot; a release clicks it, unless a drag start has already taken the slot and removed its item.
 * During the drag the item belongs to no slot, so each way the drop can end has to place it again:
 * in a slot, on an open empty cell, or through its wrong-drop handling. Slots are found by their
 * screen rectangles, cells by a ray from the board camera.
 */
#include "game/MainGame/DragAndDrop/MainStorageViewItemMover.h"

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/DragAndDrop/RuleManager.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemStorageOutAnimation.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/CellUnlockFeature.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDragEnd.h"
#include "game/MainGame/Gameplay/Items/IDragStart.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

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

void SetCollider(BaseItem& item, bool on) {
    if (engine::Collider2D* collider = item.Collider()) collider->SetEnabled(on);
}

}  // namespace

// Uses its own layer when one is set and otherwise shares the board mover's. With neither it
// returns null: the item then keeps its parent and does not follow the finger, but the drop still
// works.
engine::GameObject* MainStorageViewItemMover::DragLayer() const {
    if (engine::GameObject* layer = parentTransform.Get()) return layer;
    BoardItemMover* board = BoardItemMover::Current();
    return board == nullptr ? nullptr : board->parentTransform.Get();
}

// Slots that are inactive in the hierarchy are skipped, so a closed storage view catches no
// pointer. If rectangles overlap, the first in list order wins.
MainStorageSlotView* MainStorageViewItemMover::SlotAt(engine::Vector2 screen) {
    StorageViewHandler* views = StorageViewHandler::Instance();
    if (views == nullptr) return nullptr;
    for (const StorageSlot& slot : views->storageSlotList) {
        MainStorageSlotView* view = slot.mainStorageSlotView.Get();
        if (view == nullptr || !view->gameObject().activeInHierarchy()) continue;
        engine::RectTransform* rect = view->GetComponent<engine::RectTransform>();
        if (rect != nullptr &&
            engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, nullptr))
            return view;
    }
    return nullptr;
}

// The shift turns the layer index into a mask with one bit, for example index 3 into 8. Colliders
// on other layers, such as an item lying on the cell, cannot take the hit.
Cell* MainStorageViewItemMover::CellAt(engine::Vector2 screen) const {
    engine::Camera* camera = BoardCamera();
    if (camera == nullptr) return nullptr;
    engine::RaycastHit2D hit =
        engine::Physics2D::GetRayIntersection(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}), _distance,
                                              engine::LayerMask(1 << BoardLayers::Cell));
    engine::GameObject* object = hit.gameObject();
    return object == nullptr ? nullptr : object->GetComponent<Cell>();
}

void MainStorageViewItemMover::ResetParent() {
    BaseItem* item = _draggableItem.Get();
    ItemsFactory* factory = ItemsFactory::Instance();
    if (item != nullptr && factory != nullptr) item->transform().SetParent(&factory->transform(), true);
}

void MainStorageViewItemMover::OnPointerDown(engine::PointerEventData& eventData) {
    // A press outside the slots stores null, which also drops any slot left from before.
    _selectedSlot = SlotAt(eventData.position);
}

void MainStorageViewItemMover::OnPointerUp(engine::PointerEventData&) {
    MainStorageSlotView* slot = _selectedSlot.Get();
    // Cleared before the click, so one press clicks at most once.
    _selectedSlot.Reset();
    if (slot != nullptr) slot->OnPointerClick();
}

void MainStorageViewItemMover::OnBeginDrag(engine::PointerEventData&) {
    HoldItemForDrag();
}

// Taking the slot handle first keeps the release that ends the drag from clicking the slot. The
// board selection is reset before the item leaves its slot, and an empty slot ends the method with
// nothing lifted.
void MainStorageViewItemMover::HoldItemForDrag() {
    MainStorageSlotView* slot = _selectedSlot.Get();
    _selectedSlot.Reset();
    if (slot == nullptr) return;
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    BaseItem* item = slot->RemoveStorageItem();
    if (item == nullptr) return;
    if (dynamic_cast<IDraggable*>(item) == nullptr) {
        // Only storable items get into a slot, and every storable kind drags.
        if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->ResetToStorage(item);
        return;
    }
    _draggableItem = item;
    // Stays set for the length of the drag. A drop on a slot or an accepted cell clears it; a
    // wrong drop leaves it as it is.
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->lastSelectedStorageItem = item;
    if (MiniInfoView* info = CoreUIManager::GetView<MiniInfoView>()) info->SetDefaultView();
    SetCollider(*item, false);
    if (engine::GameObject* layer = DragLayer()) {
        item->transform().SetParent(&layer->transform(), false);
        item->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (IDragStart* start = dynamic_cast<IDragStart*>(item)) start->OnStartDrag();
}

void MainStorageViewItemMover::OnDrag(engine::PointerEventData& eventData) {
    if (_draggableItem.Get() == nullptr) return;
    engine::Camera* camera = BoardCamera();
    engine::GameObject* layer = DragLayer();
    if (camera == nullptr || layer == nullptr) return;
    engine::Vector3 at = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0f});
    // Only x and y follow the finger; the layer keeps its z, so the depth from the camera
    // conversion is ignored.
    layer->transform().SetPosition({at.x, at.y, layer->transform().position().z});
}

void MainStorageViewItemMover::OnEndDrag(engine::PointerEventData& eventData) {
    BaseItem* item = _draggableItem.Get();
    if (item != nullptr) {
        if (IDragEnd* end = dynamic_cast<IDragEnd*>(item)) end->OnEndDrag();
        // The collider is back on before the drop is decided, so an item placed on a cell can be
        // pressed at once.
        SetCollider(*item, true);
        OnItemDrop(eventData.position);
        // Only an item that stands on a cell can carry the selection frame; an
        // item stored again has none, and selecting it would leave a frame
        // and info bar for an item that is not on the board.
        BaseItem* dropped = _draggableItem.Get();
        if (dropped != nullptr && dropped->MyCell() != nullptr) {
            if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->SetSelectedFrame(dropped);
        }
    }
    _draggableItem.Reset();
    _selectedSlot.Reset();
}

// A slot under the pointer takes precedence over a cell behind it. Without a storage handler the
// slot is passed over and the cell is tried.
void MainStorageViewItemMover::OnItemDrop(engine::Vector2 screen) {
    ResetParent();
    BaseItem* item = _draggableItem.Get();
    GameStorageHandler* storage = GameStorageHandler::Instance();
    if (item == nullptr) return;
    if (MainStorageSlotView* slot = SlotAt(screen)) {
        if (storage != nullptr) {
            storage->OnDropItem(slot->slotIndex, item, {});
            // OnDropItem may leave the item outside the storage; it is then put back here, so it
            // does not end up in neither place.
            if (!storage->IsStorageItem(item)) storage->ResetToStorage(item);
            storage->lastSelectedStorageItem.Reset();
            storage->lastSelectedStorageSlot = -1;
            return;
        }
    }
    Cell* cell = CellAt(screen);
    RuleManager* rules = RuleManager::Instance();
    CellUnlockFeature* cover = cell == nullptr ? nullptr : cell->cellUnlockFeature.Get();
    // A cell counts as open when it has no cover or its cover is inactive in the hierarchy.
    bool open = cover == nullptr || !cover->gameObject().activeInHierarchy();
    // EmptyCellRule comes last in the chain, so it is asked only about an open, empty cell. A true
    // result counts as the item having been placed.
    if (cell != nullptr && open && cell->IsEmpty() && rules != nullptr && rules->EmptyCellRule(*cell, item)) {
        if (ItemStorageOutAnimation* storageOut = CoreAnimationManager::StorageOut())
            storageOut->GenerateStorageOutAnimation(item->transform());
        // The save follows the accepted drop and the clearing of the last selected item and slot,
        // so it runs with the drag already settled.
        if (storage != nullptr) {
            storage->lastSelectedStorageItem.Reset();
            storage->lastSelectedStorageSlot = -1;
            storage->SaveData();
        }
        // Orders are told last, once the item is on the board and can count towards them.
        if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->OnServableItemUpdate();
        return;
    }
    // Anywhere else, a cell that is taken or locked included: back to the slot it came from.
    if (IDraggable* draggable = dynamic_cast<IDraggable*>(item)) draggable->OnWrongDrop();
}

}  // namespace game
