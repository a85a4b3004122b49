#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

void DiscoveryHandler::OnItemInstantiate(const BaseItem& item) {
    discovered_[item.CategoryId()].insert(item.ItemId());
}

bool DiscoveryHandler::IsDiscovered(const std::string& categoryId, const std::string& itemId) const {
    auto found = discovered_.find(categoryId);
    return found != discovered_.end() && found->second.count(itemId) != 0;
}

}  // namespace game
