#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Random.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"

namespace game {

/// What a special item keeps in its cell's record: when its unlock timer was
/// started and what it still has to hand out. Fields in this order; a field
/// missing from an older save keeps its default.
struct SpecialItemPlayerData {
    std::string itemId;
    ItemType itemType = ItemType::Special;        // 5, set before every save
    double clickedTime = 0.0;                     // saved moment the unlock timer started; 0 = never
    std::vector<std::string> remainingItemSpawn;  // ids still to hand out, with repeats

    /// A uniformly random id of the list, taken out of it. Empty list: "".
    std::string GetRandomItem() { return TakeRandom(remainingItemSpawn); }
    int GetRemainingItemSpawnCount() const { return static_cast<int>(remainingItemSpawn.size()); }

    static std::string TakeRandom(std::vector<std::string>& ids) {
        if (ids.empty()) return "";
        int index = engine::Random::Range(0, static_cast<int>(ids.size()));
        std::string id = ids[static_cast<std::size_t>(index)];
        ids.erase(ids.begin() + index);
        return id;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialItemPlayerData, itemId, itemType, clickedTime,
                                                remainingItemSpawn)

}  // namespace game
