/*
 * Stores and takes out items by copying references between neighbouring slots, while the slot
 * objects themselves stay in place. The index of the first empty slot doubles as the number of
 * occupied ones, and both shifts take their end from it. An item's own entry or exit step runs
 * last, once the row is packed again.
 */
#include "game/MainGame/Systems/Storage/StorageHandler.h"

#include "game/MainGame/Gameplay/Items/IStorageItem.h"

namespace game {

int StorageHandler::GetEmptyStorageSlotIndex() const {
    for (int i = 0; i < GetSlotCount(); ++i) {
        if (_slotDataList[i]->IsEmpty) return i;
    }
    return GetSlotCount();
}

void StorageHandler::AddItemByIndex(int targetIndex, BaseItem& item) {
    int empty = GetEmptyStorageSlotIndex();
    if (empty >= GetSlotCount()) return;
    if (targetIndex < 0) targetIndex = 0;
    if (targetIndex >= empty) {
        _slotDataList[empty]->AddItem(&item);
    } else {
        // Runs from the empty slot down, so each item is copied before its slot is overwritten.
        // With A, B, C in slots 0 to 2 and target 1, C goes to slot 3, B to slot 2 and the new
        // item to slot 1.
        for (int i = empty; i > targetIndex; --i)
            _slotDataList[i]->AddItem(_slotDataList[i - 1]->StorageItem.Get());
        _slotDataList[targetIndex]->AddItem(&item);
    }
    if (IStorageItem* storable = dynamic_cast<IStorageItem*>(&item)) storable->OnEnterStorage();
}

void StorageHandler::RemoveItem(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= GetSlotCount()) return;
    // Read before the shift, which overwrites this slot; the exit step at the end still needs the
    // item.
    BaseItem* removed = _slotDataList[slotIndex]->StorageItem.Get();
    int last = GetEmptyStorageSlotIndex() - 1;
    // With A, B, C stored and slot 0 taken out, the row becomes B, C, C; clearing slot 2
    // afterwards drops the duplicate.
    for (int i = slotIndex; i < last; ++i)
        _slotDataList[i]->AddItem(_slotDataList[i + 1]->StorageItem.Get());
    if (last >= 0) _slotDataList[last]->RemoveItem();
    // The cast gives null for a null item, so a slot whose item was destroyed is still cleared but
    // runs no exit step.
    if (IStorageItem* storable = dynamic_cast<IStorageItem*>(removed)) storable->OnExitStorage();
}

SlotData* StorageHandler::GetSlot(const BaseItem* item) {
    if (item == nullptr) return nullptr;
    for (const std::unique_ptr<SlotData>& slot : _slotDataList) {
        if (!slot->IsEmpty && slot->StorageItem.Is(item)) return slot.get();
    }
    return nullptr;
}

SlotData* StorageHandler::Slot(int index) {
    return index >= 0 && index < GetSlotCount() ? _slotDataList[index].get() : nullptr;
}

StorageData StorageHandler::GetData() const {
    StorageData data;
    for (const std::unique_ptr<SlotData>& slot : _slotDataList) {
        if (slot->IsEmpty) break;
        BaseItem* item = slot->StorageItem.Get();
        if (item == nullptr) continue;  // destroyed while stored: nothing left to keep
        data.storageSlotDatas.push_back(StorageSlotData{item->ItemId(), item->GetData()});
    }
    return data;
}

}  // namespace game
