#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Ad/AdLocation.h"

namespace game {

/// One cap: AdCount rewarded ads per window of TimePeriodInMin minutes at a
/// placement. Content data of the AdController, or a remote list of them.
struct AdData {
    AdLocation adLocation = AdLocation::None;  // a number in the JSON
    int AdCount = 0;                           // ads allowed in one window
    int TimePeriodInMin = 0;                   // the window; 0 refills at every question
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdData, adLocation, AdCount, TimePeriodInMin)

}  // namespace game
