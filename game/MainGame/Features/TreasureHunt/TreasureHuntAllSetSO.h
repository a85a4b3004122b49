#pragma once
#include "engine/json/Json.h"

namespace game {

/// The Treasure Hunt's data asset: its switch, unlock level and refresh
/// interval, which its remote record overwrites at start-up. Shared by the
/// record and the feature for the whole run; the feature's own issue adds
/// the hunt sets.
struct TreasureHuntAllSetSO {
    bool isEnable = false;
    int unlockAt = 0;  // experience level
    int refreshInterval = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TreasureHuntAllSetSO, isEnable, unlockAt, refreshInterval)

}  // namespace game
