#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The super-charge offer's saved state, kept by GlobalDataSavingManager as one JSON value.
struct SuperChargeOfferPlayerData {
    bool isPurchased = false;  // the super pack was bought: the ultra pack is offered from then on
    std::string offerShownDate = engine::DateTime::MinValue().ToString();  // written, not read
    engine::DateTime isOfferShownToday;  // the game-clock date the popup was last offered

    bool operator==(const SuperChargeOfferPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SuperChargeOfferPlayerData, isPurchased, offerShownDate,
                                                isOfferShownToday)

}  // namespace game
