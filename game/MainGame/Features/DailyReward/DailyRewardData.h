#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The rewards of one day of the Daily Reward calendar.
struct DailyRewardData {
    std::vector<RewardData> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardData, rewards)

}  // namespace game
