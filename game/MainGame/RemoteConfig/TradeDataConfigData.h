#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"

namespace game {

/// One Bonus Bank track as remote configuration gives it.
struct TradeDataConfigData {
    int maxRewardCount = 0;
    TaskConfigData taskConfigData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TradeDataConfigData, maxRewardCount, taskConfigData)

}  // namespace game
