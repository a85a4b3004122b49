#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/IntRange.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One item a source can spawn and its weight in the spawn table.
struct ItemInfo {
    ComponentId itemId;
    int probability = 0;  // weight; also the item's wanted share of all spawns, in whole percent
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemInfo, itemId, probability)

/// The spawn table of a source for one range of order levels. Authored in
/// the source's definition, read-only.
struct ItemProbabilityData {
    IntRange levelRange;
    std::vector<ItemInfo> itemInfos;
    int threshold = 0;  // percentage points an item may run ahead of or behind its share
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemProbabilityData, levelRange, itemInfos, threshold)

}  // namespace game
