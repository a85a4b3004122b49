#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"

namespace game {

/// One track of the Bonus Bank: how many rewards it holds at most and the
/// task that fills it. Part of BonusBankDataSO.
struct TradeData {
    int maxRewardCount = 0;
    TaskData taskData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TradeData, maxRewardCount, taskData)

}  // namespace game
