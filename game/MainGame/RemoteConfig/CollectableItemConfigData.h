#pragma once
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// The remote quantities of the coin and energy collectables, in chain order.
struct CollectableItemConfigData {
    bool isEnable = false;  // not consulted
    std::vector<int> coinsQuantity;
    std::vector<int> energyQuantity;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CollectableItemConfigData, isEnable, coinsQuantity,
                                                energyQuantity)

}  // namespace game
