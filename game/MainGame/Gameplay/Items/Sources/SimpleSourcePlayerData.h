#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"

namespace game {

/// The saved record of an energy source (and of the stacked source, which
/// uses the fields the energy source leaves at their defaults). Written into
/// the board dictionary under the source's cell; base fields first.
struct SimpleSourcePlayerData : BaseItemPlayerData {
    int stackIndex = 0;
    std::vector<int> stacksLimit;
    double lastItemSpawnTime = 0;  // saved moment of the last spawn; 0 before the first
    double lastCooldownStartTime = 0;
    bool canSpawn = true;  // false while the source cools down
    bool isLastStackFirstCooldown = false;
    std::string aIPlayerData;  // the spawn-choice record; empty: never set up
    std::string timerData;     // the cooldown-schedule record
    int remainingSpawnItemCount = 0;
    std::vector<std::string> spawnItems;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimpleSourcePlayerData, itemId, itemType, stackIndex,
                                                stacksLimit, lastItemSpawnTime, lastCooldownStartTime,
                                                canSpawn, isLastStackFirstCooldown, aIPlayerData, timerData,
                                                remainingSpawnItemCount, spawnItems)

}  // namespace game
