#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

#include <algorithm>

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"

namespace game {

std::vector<BaseItem*> GameStorageHandler::StorageBoardItems() const {
    std::vector<BaseItem*> live;
    for (const engine::Weak<BaseItem>& entry : storageBoardItemList) {
        if (BaseItem* item = entry.Get()) live.push_back(item);
    }
    return live;
}

bool GameStorageHandler::IsStorageItem(const BaseItem* item) const {
    return std::any_of(
        storageBoardItemList.begin(), storageBoardItemList.end(),
        [&](const engine::Weak<BaseItem>& entry) { return entry.Is(item) && entry.Get() != nullptr; });
}

void GameStorageHandler::RemoveItem(const BaseItem* item) {
    std::erase_if(storageBoardItemList, [&](const engine::Weak<BaseItem>& entry) { return entry.Is(item); });
}

bool GameStorageHandler::TryStoreItem(BaseItem* item) {
    IStorageItem* storable = dynamic_cast<IStorageItem*>(item);
    if (storable == nullptr || IsStorageItem(item)) return false;
    std::erase_if(storageBoardItemList,
                  [](const engine::Weak<BaseItem>& entry) { return entry.Get() == nullptr; });
    if (static_cast<int>(storageBoardItemList.size()) >= kLeastSlotCount) return false;
    storageBoardItemList.emplace_back(item);
    return true;
}

}  // namespace game
