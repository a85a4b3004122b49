/*
 * Holds the Bonus Bank values as parsed, before BonusBankConfig checks and copies them.
 */
#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/RemoteConfig/TradeDataConfigData.h"

namespace game {

/// The Bonus Bank's remote tuning.
struct BonusBankConfigData {
    bool isBonusBankEnabled = false;
    int unlockLevel = 0;
    TradeDataConfigData freeRewardData;
    TradeDataConfigData iapRewardData;
    int claimTime = 0;
};
// Member names double as the JSON keys; a key absent from the text takes the initializer above.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusBankConfigData, isBonusBankEnabled, unlockLevel,
                                                freeRewardData, iapRewardData, claimTime)

}  // namespace game
