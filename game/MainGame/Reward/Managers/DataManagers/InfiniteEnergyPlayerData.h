#pragma once
#include "engine/json/Json.h"

namespace game {

/// The infinite-energy window, the whole "InfiniteEnergy" section.
struct InfiniteEnergyPlayerData {
    bool isInfiniteActive = false;
    double endTime = 0;  // saved moment (seconds on the game clock) at which the window ends
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InfiniteEnergyPlayerData, isInfiniteActive, endTime)

}  // namespace game
