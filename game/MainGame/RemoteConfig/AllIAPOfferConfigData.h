#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// One paid offer's remote window and limits.
struct IAPOfferConfigData {
    std::string offerId;
    int minLevel = 0;
    int maxPurchaseCount = 0;
    std::string startTime;
    std::string endTime;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IAPOfferConfigData, offerId, minLevel, maxPurchaseCount,
                                                startTime, endTime)

/// The paid offers' remote switch and windows, kept for the offers.
struct AllIAPOfferConfigData {
    bool isEnable = false;
    std::vector<IAPOfferConfigData> iapOffersData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllIAPOfferConfigData, isEnable, iapOffersData)

}  // namespace game
