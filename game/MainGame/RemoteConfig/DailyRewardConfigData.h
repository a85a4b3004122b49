#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// The rewards of one calendar day, as remote configuration gives them.
struct DailyRewardDataConfigData {
    std::vector<RewardPlayerData> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardDataConfigData, rewards)

/// One run of calendar days, first day first.
struct DailyRewardDataSetConfigData {
    std::vector<DailyRewardDataConfigData> dayRewardDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardDataSetConfigData, dayRewardDatas)

/// The Daily Reward's remote switch, unlock level and calendar.
struct DailyRewardConfigData {
    bool isEnable = false;
    int unlockLevel = 0;
    std::vector<DailyRewardDataSetConfigData> dailyRewardDataSet;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardConfigData, isEnable, unlockLevel,
                                                dailyRewardDataSet)

}  // namespace game
