#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One authored day of tasks: the tasks, the grand reward paid when all of
/// them are done, and the art of that grand reward (the popup's gift picture
/// and the box the grand-reward popup opens). Part of DailyTaskDataSO.
struct DailyTaskSetData {
    std::vector<TaskData> dailyTasks;           // in the order the popup lists them; not empty
    std::vector<RewardData> completionRewards;  // the grand reward; not empty
    std::string giftboxSprite;                  // sprite name of the popup's gift picture
    std::string giftboxBoxSprite;               // sprite name of the grand-reward popup's box
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskSetData, dailyTasks, completionRewards,
                                                giftboxSprite, giftboxBoxSprite)

}  // namespace game
