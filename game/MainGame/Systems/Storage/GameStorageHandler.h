#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class BaseItem;

/// The board's storage of items taken off the board. For now it holds no
/// slots: it keeps the stored items' list the sell test reads and answers
/// the calls the items make. A manager of the board.
class GameStorageHandler final : public Manager<GameStorageHandler> {
public:
    void Initialize() {}
    std::vector<BaseItem*> StorageBoardItems() const;
    bool IsStorageItem(const BaseItem* item) const;
    void RemoveItem(const BaseItem* item);
    void RefreshStorage() {}
    /// Puts an item dragged out of its slot back; without slots it stays where it is.
    void ResetToStorage(BaseItem*) {}
    /// Stores a storable item while the least storage has room (kLeastSlotCount
    /// items); answers whether it did. The storage's slots replace it.
    bool TryStoreItem(BaseItem* item);
    static constexpr int kLeastSlotCount = 4;

private:
    std::vector<engine::Weak<BaseItem>> storageBoardItemList;
};

}  // namespace game
