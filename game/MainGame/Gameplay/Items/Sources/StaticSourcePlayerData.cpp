#include "game/MainGame/Gameplay/Items/Sources/StaticSourcePlayerData.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace game {

std::string StaticSourcePlayerData::GetRandomItem() {
    if (remainingItemSpawn.empty()) return {};
    const int at = engine::Random::Range(0, static_cast<int>(remainingItemSpawn.size()));
    std::string id = remainingItemSpawn[static_cast<std::size_t>(at)];
    remainingItemSpawn.erase(std::find(remainingItemSpawn.begin(), remainingItemSpawn.end(), id));
    return id;
}

}  // namespace game
