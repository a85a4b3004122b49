#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"

namespace game {

/// The gem bank's current cycle, kept by GlobalDataSavingManager as one JSON
/// value ("BonusBankPlayerData") and uploaded with the cloud save. Fields are
/// written by name in this order; a field missing from an older save keeps
/// its default.
struct BonusBankPlayerData {
    bool isFirstRewardClaimed = false;  // the free cycle is behind; every cycle now is a bought one
    int maxRewardCount = 0;             // this cycle's capacity, in reward units
    int collectedRewardCount = 0;       // 0..maxRewardCount
    TaskPlayerData taskPlayerData;      // the action that fills this cycle
    engine::DateTime endTime;           // end of the claim window (game clock, local); minimum while filling
    bool isFeatureEnd = false;          // claimed or run out; the next load starts a bought cycle
    bool CanShowPopup = false;          // a full bank still owes its popup

    bool operator==(const BonusBankPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusBankPlayerData, isFirstRewardClaimed, maxRewardCount,
                                                collectedRewardCount, taskPlayerData, endTime, isFeatureEnd,
                                                CanShowPopup)

}  // namespace game
