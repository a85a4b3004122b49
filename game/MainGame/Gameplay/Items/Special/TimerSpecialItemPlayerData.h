#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemPlayerData.h"

namespace game {

/// What a timer-special item keeps in its cell's record. Its state comes
/// back from clickedTime and the list alone: remainingDrops and canSpawn are
/// always written as 0 and false and never read. Fields in this order.
struct TimerSpecialItemPlayerData {
    std::string itemId;
    ItemType itemType = ItemType::TimerSpecial;  // 7, set before every save
    double clickedTime = 0.0;                    // saved moment the unlock timer started; 0 = never
    int remainingDrops = 0;
    std::vector<std::string> remainingItemSpawn;  // ids still to hand out, with repeats
    bool canSpawn = false;

    std::string GetRandomItem() { return SpecialItemPlayerData::TakeRandom(remainingItemSpawn); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimerSpecialItemPlayerData, itemId, itemType, clickedTime,
                                                remainingDrops, remainingItemSpawn, canSpawn)

}  // namespace game
