#pragma once
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"

namespace game {

/// The saved record every board item starts with: which definition and which
/// kind. Each kind's own record adds its fields after these two, so any item
/// record reads as this one. An item with nothing else to keep saves exactly
/// {"itemId":"X","itemType":1}.
struct BaseItemPlayerData {
    std::string itemId;
    ItemType itemType = ItemType::None;  // written as its number
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BaseItemPlayerData, itemId, itemType)

}  // namespace game
