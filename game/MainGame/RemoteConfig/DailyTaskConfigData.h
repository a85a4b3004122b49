#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// One day's tasks and their grand rewards, as remote configuration gives them.
struct DailyTaskSetConfigData {
    std::vector<TaskConfigData> dailyTaskDataList;
    std::vector<RewardPlayerData> grandRewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskSetConfigData, dailyTaskDataList, grandRewards)

/// The Daily Task feature's remote switch and unlock level; the task sets are
/// parsed but not applied.
struct DailyTaskConfigData {
    bool isEnable = false;
    int unlockLevel = 0;
    std::vector<DailyTaskSetConfigData> dailyTaskSetDataList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskConfigData, isEnable, unlockLevel,
                                                dailyTaskSetDataList)

}  // namespace game
