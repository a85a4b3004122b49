#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The seasonal bundle's saved state, kept by GlobalDataSavingManager as one
/// JSON value on the device only.
struct ChristmasOfferPlayerData {
    bool isPurchased = false;
    /// The device's local date on which the popup last opened by itself, in the
    /// invariant date-time text; the smallest date-time at first and after a purchase.
    std::string offerShownDate = engine::DateTime::MinValue().ToString();

    bool operator==(const ChristmasOfferPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChristmasOfferPlayerData, isPurchased, offerShownDate)

}  // namespace game
