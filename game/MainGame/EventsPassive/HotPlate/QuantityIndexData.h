#pragma once
#include "engine/json/Json.h"

namespace game {

/// Rounds minRound..maxRound (both included) read their plate quantities from column index.
struct QuantityIndexData {
    int minRound = 0;
    int maxRound = 0;
    int index = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuantityIndexData, minRound, maxRound, index)

}  // namespace game
