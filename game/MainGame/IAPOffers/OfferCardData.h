#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One card of a timed offer as authored: what it gives and the store item that sells it.
struct OfferCardData {
    std::vector<RewardData> rewardDatas;
    std::string itemName;  // the card's store item
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OfferCardData, rewardDatas, itemName)

}  // namespace game
