#pragma once
#include "engine/json/Json.h"

namespace game {

/// The energy offer's remote switch.
struct EnergyOfferConfigData {
    bool isEnable = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnergyOfferConfigData, isEnable)

}  // namespace game
