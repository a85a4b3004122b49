#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"

namespace game {

/// The saved record of a static source (and of an automatic source): the
/// rest of the current list, when the running rest began and which list it
/// is. Written into the board dictionary under the source's cell; base
/// fields first. A field missing from an older save keeps its default.
struct StaticSourcePlayerData : BaseItemPlayerData {
    std::vector<std::string> remainingItemSpawn;  // ids of the current list still to come
    double coolDownStartTime = 0;                 // saved moment the running rest began (moved back by ads)
    int coolDownCount = 0;                        // number of the current list, from 1; 0: never set up
    bool canSpawn = true;                         // false while resting

    /// A uniformly random entry of remainingItemSpawn, taken out of it.
    /// Empty when nothing remains.
    std::string GetRandomItem();
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaticSourcePlayerData, itemId, itemType, remainingItemSpawn,
                                                coolDownStartTime, coolDownCount, canSpawn)

}  // namespace game
