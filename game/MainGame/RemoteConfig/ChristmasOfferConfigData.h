#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The seasonal offer's remote switch and rewards, kept for the offer.
struct ChristmasOfferConfigData {
    bool isEnable = false;
    int unlockLevel = 0;
    std::vector<RewardData> rewardList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChristmasOfferConfigData, isEnable, unlockLevel, rewardList)

}  // namespace game
