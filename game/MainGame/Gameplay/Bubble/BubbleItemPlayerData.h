#pragma once
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"

namespace game {

/// A bubble's saved record: the item inside and the moment the bubble was
/// made (saved-moment seconds on the game clock). Kept as made: loading
/// never rewrites startTime, so time with the game closed counts.
struct BubbleItemPlayerData {
    std::string itemId;
    game::ItemType itemType = game::ItemType::Bubble;
    double startTime = 0.0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BubbleItemPlayerData, itemId, itemType, startTime)

}  // namespace game
