#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// One timed offer's saved state in its current window.
struct IAPOfferPlayerData {
    std::string offerId;
    int purchaseCount = 0;  // purchases made in the window
    /// The window's start text, written when the offer's popup first opened by
    /// itself in that window; empty until then.
    std::string startTime;

    bool operator==(const IAPOfferPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IAPOfferPlayerData, offerId, purchaseCount, startTime)

}  // namespace game
