#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One experience level as authored: when it is complete and what it pays.
/// Entry i of the level table describes XP level i + 1. A plain value.
struct ExperienceLevelData {
    /// Total "XP Point" count at which this level is complete. Cumulative: a
    /// level-up takes no points away, so each entry holds the running total.
    int experiencePoints = 0;
    std::vector<RewardData> rewards;  // paid into the wallet when this level is completed
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ExperienceLevelData, experiencePoints, rewards)

}  // namespace game
