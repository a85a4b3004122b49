#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSet.h"

namespace game {

/// The Daily Reward's data asset: its switch, unlock level and calendar,
/// which its remote record rebuilds at start-up. Shared by the record and the
/// feature for the whole run.
struct DailyRewardDataSO {
    bool isDailyRewardEnabled = false;
    int unlockLevel = 0;  // experience level
    std::vector<DailyRewardDataSet> dailyRewardDataSet;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardDataSO, isDailyRewardEnabled, unlockLevel,
                                                dailyRewardDataSet)

}  // namespace game
