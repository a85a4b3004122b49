#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Random.h"
#include "game/MainGame/Gameplay/Items/Sources/IntRange.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One stack of a breakable source: how many drops it holds (drawn once,
/// when the source is made), the fixed items that end it and how long the
/// source waits before this stack opens. A plain value.
struct SourceDropsData {
    int itemSpawnTime = 0;                   // seconds of the wait before this stack
    IntRange DropCountRange;                 // drops, both ends possible; min >= 1
    std::vector<ComponentId> staticItemIds;  // [0] is the stack's very last drop

    /// A uniform draw from DropCountRange, both ends included.
    int RandomDropsCount() const { return engine::Random::Range(DropCountRange.min, DropCountRange.max + 1); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SourceDropsData, itemSpawnTime, DropCountRange, staticItemIds)

}  // namespace game
