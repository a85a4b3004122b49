#pragma once
#include "engine/json/Json.h"

namespace game {

/// One stack of a stacked source: how many units it holds and how long the
/// source rests once the source has moved on to it. A plain value.
struct SourceStackData {
    int spawnCount = 1;      // units; >= 1
    int cooldownTime = 0;    // seconds; >= 0
    float rechargeCost = 0;  // authored but not read: the skip has one fixed price
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SourceStackData, spawnCount, cooldownTime, rechargeCost)

}  // namespace game
