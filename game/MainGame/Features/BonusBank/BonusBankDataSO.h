#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Features/BonusBank/TradeData.h"

namespace game {

/// The Bonus Bank's data asset: its switch, unlock level, its free and paid
/// tracks and the claim time, which its remote record overwrites at
/// start-up. Shared by the record and the feature for the whole run.
struct BonusBankDataSO {
    bool isBonusBankEnabled = false;
    int unlockLevel = 0;  // experience level
    TradeData freeRewardData;
    TradeData iapRewardData;
    int claimTime = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusBankDataSO, isBonusBankEnabled, unlockLevel,
                                                freeRewardData, iapRewardData, claimTime)

}  // namespace game
