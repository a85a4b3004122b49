/*
 * Keeps the saved list of a source: GetRandomItem draws from it until it is empty, and BeginRest
 * stores the next list at once while canSpawn turns false.
 */
#include "game/MainGame/Gameplay/Items/Sources/StaticSourcePlayerData.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/MainGame/Gameplay/Items/RestClock.h"

namespace game {

std::string StaticSourcePlayerData::GetRandomItem() {
    if (remainingItemSpawn.empty()) return {};
    const int at = engine::Random::Range(0, static_cast<int>(remainingItemSpawn.size()));
    std::string id = remainingItemSpawn[static_cast<std::size_t>(at)];
    // Erases the first equal id, not necessarily the drawn position; equal ids are
    // interchangeable, so drawing index 2 of A, B, A leaves B, A.
    remainingItemSpawn.erase(std::find(remainingItemSpawn.begin(), remainingItemSpawn.end(), id));
    return id;
}

void StaticSourcePlayerData::SetUp(const std::string& id, ItemType type, std::vector<std::string> firstList) {
    *this = StaticSourcePlayerData{};
    itemId = id;
    itemType = type;
    remainingItemSpawn = std::move(firstList);
    coolDownCount = 1;
    canSpawn = true;
}

void StaticSourcePlayerData::BeginRest(std::vector<std::string> nextList) {
    canSpawn = false;
    coolDownStartTime = RestClock::NowMoment();
    coolDownCount += 1;
    remainingItemSpawn = std::move(nextList);
}

}  // namespace game
