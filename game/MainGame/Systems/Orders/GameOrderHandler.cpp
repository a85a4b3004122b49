#include "game/MainGame/Systems/Orders/GameOrderHandler.h"

#include <algorithm>

namespace game {

void GameOrderHandler::AddServableItem(IServableItem* item) {
    if (item == nullptr) return;
    for (const engine::Weak<IServableItem>& entry : servableItems_) {
        if (entry.Is(item)) return;
    }
    servableItems_.emplace_back(item);
}

void GameOrderHandler::RemoveServableItem(const IServableItem* item) {
    std::erase_if(servableItems_, [&](const engine::Weak<IServableItem>& entry) {
        return entry.Is(item) || entry.Get() == nullptr;
    });
}

void GameOrderHandler::AddToAutoGenerativeList(const std::string& itemId) {
    if (std::find(alreadyAvailableItems.begin(), alreadyAvailableItems.end(), itemId) ==
        alreadyAvailableItems.end())
        alreadyAvailableItems.push_back(itemId);
}

std::vector<IServableItem*> GameOrderHandler::ServableItems() const {
    std::vector<IServableItem*> live;
    for (const engine::Weak<IServableItem>& entry : servableItems_) {
        if (IServableItem* item = entry.Get()) live.push_back(item);
    }
    return live;
}

}  // namespace game
