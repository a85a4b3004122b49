#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyReward/DailyRewardData.h"

namespace game {

/// One run of days of the Daily Reward calendar, first day first.
struct DailyRewardDataSet {
    std::vector<DailyRewardData> dayRewardDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardDataSet, dayRewardDatas)

}  // namespace game
