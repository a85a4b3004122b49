#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Ad/AdLocation.h"

namespace game {

/// The ad cap of one location: AdCount ads per TimePeriodInMin minutes.
struct AdData {
    AdLocation adLocation = AdLocation::None;
    int AdCount = 0;
    int TimePeriodInMin = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdData, adLocation, AdCount, TimePeriodInMin)

/// The remote ad caps, kept for the ad controller.
struct AdControllerConfigData {
    bool isEnable = false;
    std::vector<AdData> AdDataList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdControllerConfigData, isEnable, AdDataList)

}  // namespace game
