#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

std::string SpriteHandler::GetItemSprite(std::string_view itemId) const {
    auto found = spriteIds.find(itemId);
    if (found != spriteIds.end()) return found->second;
    return "Items/" + std::string(itemId);
}

}  // namespace game
