#pragma once
#include "engine/json/Json.h"

namespace game {

/// The super-charge offer's remote tuning, kept for the offer.
struct SuperChargeOfferConfigData {
    bool isEnable = false;
    int unlockLevel = 0;
    int energyCount = 0;
    int ultraChargeEnergyCount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SuperChargeOfferConfigData, isEnable, unlockLevel,
                                                energyCount, ultraChargeEnergyCount)

}  // namespace game
