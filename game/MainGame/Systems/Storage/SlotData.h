#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

/// One slot of the storage: its fixed position and the item it holds, if any.
/// Owned by StorageHandler for the length of a board entry.
class SlotData final {
public:
    explicit SlotData(int index) : SlotIndex(index) {}

    int SlotIndex = 0;  // position in the slot row; fixed for the slot's life
    bool IsEmpty = true;
    engine::Weak<BaseItem> StorageItem;  // the stored item (an IStorageItem), or none

    void AddItem(BaseItem* item) {
        StorageItem = item;
        IsEmpty = false;
    }
    void RemoveItem() {
        StorageItem.Reset();
        IsEmpty = true;
    }
};

}  // namespace game
