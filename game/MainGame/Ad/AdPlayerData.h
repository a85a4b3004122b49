#pragma once
#include "engine/json/Json.h"

namespace game {

/// The saved state of one capped placement: when its current window began
/// and how many ads it still allows in it.
struct AdPlayerData {
    double startTime = 0;      // whole seconds since 5 May 2022 on the game's UTC clock
    int remainingAdCount = 0;  // may go below 0 only if a caller counts an ad it did not offer
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdPlayerData, startTime, remainingAdCount)

}  // namespace game
