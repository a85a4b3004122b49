/*
 * Ties a slot on screen to the model slot of the same index. The model slot is looked up through
 * the storage handler at every use instead of being kept, so a missing handler, item or picture
 * turns a refresh into a no-op.
 */
#include "game/MainGame/Systems/Storage/BaseStorageSlotView.h"

#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void BaseStorageSlotView::Init(int index) {
    slotIndex = index;
    gameObject().SetActive(true);
}

SlotData* BaseStorageSlotView::slotData() const {
    GameStorageHandler* storage = GameStorageHandler::Instance();
    return storage == nullptr ? nullptr : storage->Slot(slotIndex);
}

void BaseStorageSlotView::SetItemView() {
    SlotData* slot = slotData();
    BaseItem* item = slot == nullptr ? nullptr : slot->StorageItem.Get();
    StorageSlotItemView* picture = storageSlotItemView.Get();
    if (item != nullptr && picture != nullptr) picture->SetView(*item);
}

// The reference to the picture is not cleared here; UpdateReference replaces it.
void BaseStorageSlotView::OnRemoveItem() {
    if (StorageSlotItemView* picture = storageSlotItemView.Get()) picture->OnExitStorage();
}

void BaseStorageSlotView::RefreshView() {
    SlotData* slot = slotData();
    BaseItem* item = slot == nullptr ? nullptr : slot->StorageItem.Get();
    StorageSlotItemView* picture = storageSlotItemView.Get();
    if (item != nullptr && picture != nullptr) picture->RefreshGreenTick(*item);
}

// Reparents the picture as well as pointing at it, so that it follows its new slot.
void BaseStorageSlotView::UpdateReference(StorageSlotItemView& view) {
    storageSlotItemView = &view;
    view.SetParent(transform());
}

BaseItem* BaseStorageSlotView::RemoveStorageItem() {
    GameStorageHandler* storage = GameStorageHandler::Instance();
    return storage == nullptr ? nullptr : storage->RemoveItemFromSlot(slotIndex);
}

}  // namespace game
