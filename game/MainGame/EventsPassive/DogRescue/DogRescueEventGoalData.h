#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One goal level of a Dog Rescue run: the tokens it needs on its own (each
/// level counts again from 0) and what completing it pays.
struct DogRescueEventGoalData {
    int goalCount = 0;  // > 0
    std::vector<RewardData> rewardDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DogRescueEventGoalData, goalCount, rewardDatas)

}  // namespace game
