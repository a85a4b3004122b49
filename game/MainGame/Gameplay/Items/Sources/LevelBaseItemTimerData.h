#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/IntRange.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One cooldown step: after spawnCount spawns the source rests for seconds,
/// unless the player pays rechargeCost (in full at the start of the rest).
struct ItemTimerData {
    int spawnCount = 0;
    int seconds = 0;
    RewardData rechargeCost;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemTimerData, spawnCount, seconds, rechargeCost)

/// The cooldown schedule of a source for one range of order levels: its
/// steps run in order and repeat. Authored in the source's definition.
struct LevelBaseItemTimerData {
    IntRange levelRange;
    std::vector<ItemTimerData> itemTimerDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelBaseItemTimerData, levelRange, itemTimerDatas)

}  // namespace game
