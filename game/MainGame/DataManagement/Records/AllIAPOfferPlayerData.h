#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/DataManagement/Records/IAPOfferPlayerData.h"

namespace game {

/// The timed offers' saved state, one entry per offer, kept by
/// GlobalDataSavingManager as one JSON value.
struct AllIAPOfferPlayerData {
    std::vector<IAPOfferPlayerData> iapOffersPlayerData;

    bool operator==(const AllIAPOfferPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllIAPOfferPlayerData, iapOffersPlayerData)

}  // namespace game
