#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// What one finishing rank of a Food Truck race pays. Authored content.
struct RaceRewardData {
    int rank = 0;                     // 1 to 3
    std::vector<RewardData> rewards;  // not empty
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RaceRewardData, rank, rewards)

}  // namespace game
