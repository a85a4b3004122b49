#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/Systems/Storage/SlotData.h"
#include "game/MainGame/Systems/Storage/StoragePlayerData.h"

namespace game {

/// The storage's slot model. The occupied slots are always slots 0 to k - 1:
/// a store shifts later items back, a take-out shifts them forward. Made by
/// GameStorageHandler at each board entry.
class StorageHandler final {
public:
    int GetSlotCount() const { return static_cast<int>(_slotDataList.size()); }
    /// The first empty slot's index; the slot count when none is empty.
    int GetEmptyStorageSlotIndex() const;
    bool IsSlotAvailable() const { return GetEmptyStorageSlotIndex() < GetSlotCount(); }
    /// Stores at targetIndex, or in the first empty slot when the target is at
    /// or past it; the items from the target on move back one. Runs the item's
    /// entry into storage. Needs an empty slot.
    void AddItemByIndex(int targetIndex, BaseItem& item);
    /// Takes the item out of the slot, moves the later ones forward and runs
    /// the item's exit from storage.
    void RemoveItem(int slotIndex);
    /// The first occupied slot holding the item, or none.
    SlotData* GetSlot(const BaseItem* item);
    SlotData* Slot(int index);
    void AddSlot(std::unique_ptr<SlotData> slot) { _slotDataList.push_back(std::move(slot)); }
    /// One entry per occupied slot, from slot 0 up to the first empty slot.
    StorageData GetData() const;

private:
    std::vector<std::unique_ptr<SlotData>> _slotDataList;
};

}  // namespace game
