#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"

namespace game {

/// One rewarded-ad placement's remote switch and ad id.
struct RewardAdPlacementData {
    bool isEnable = false;
    RewardAdPlaceType adPlaceType = RewardAdPlaceType::None;
    std::string adId;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardAdPlacementData, isEnable, adPlaceType, adId)

/// The rewarded-ad placements' remote switches; kept, read by nothing yet.
struct RewardAdConfigData {
    bool isEnable = false;
    std::vector<RewardAdPlacementData> placementDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardAdConfigData, isEnable, placementDatas)

}  // namespace game
