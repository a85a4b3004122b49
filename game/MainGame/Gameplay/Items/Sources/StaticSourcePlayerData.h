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
    /// A new source's record: ready, at list 1 with its full list.
    void SetUp(const std::string& id, ItemType type, std::vector<std::string> firstList);
    /// A starting-board record has no list yet, and a resting source's list
    /// is already the next one: an empty list means it was never set up.
    bool NeedsSetUp() const { return remainingItemSpawn.empty() || coolDownCount < 1; }
    /// An emptied list that was not the last: the rest starts now, the next list waits.
    void BeginRest(std::vector<std::string> nextList);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaticSourcePlayerData, itemId, itemType, remainingItemSpawn,
                                                coolDownStartTime, coolDownCount, canSpawn)

}  // namespace game
