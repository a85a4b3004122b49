#pragma once
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"

namespace game {

/// A box's saved record: the inner item and the kind it leaves (always Wrapped).
struct BoxItemPlayerData {
    std::string itemId;
    game::ItemType itemType = game::ItemType::Box;
    game::ItemType spawnItemType = game::ItemType::Wrapped;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoxItemPlayerData, itemId, itemType, spawnItemType)

}  // namespace game
