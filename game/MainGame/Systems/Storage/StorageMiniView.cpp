#include "game/MainGame/Systems/Storage/StorageMiniView.h"

#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void StorageMiniView::AddItem(BaseItem* item, const std::function<void(bool)>& onStored) {
    GameStorageHandler* storage = GameStorageHandler::Instance();
    bool stored = storage != nullptr && storage->TryStoreItem(item);
    if (onStored) onStored(stored);
}

}  // namespace game
