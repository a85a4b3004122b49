#pragma once
#include "engine/json/Json.h"

namespace game {

/// The Treasure Hunt's remote switch, unlock level and refresh interval.
struct TreasureHuntConfigData {
    bool isEnable = false;
    int unlockAt = 0;
    int refreshInterval = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TreasureHuntConfigData, isEnable, unlockAt, refreshInterval)

}  // namespace game
