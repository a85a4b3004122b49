#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Ad/AdData.h"

namespace game {

/// The remote ad caps, kept for the ad controller.
struct AdControllerConfigData {
    bool isEnable = false;
    std::vector<AdData> AdDataList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdControllerConfigData, isEnable, AdDataList)

}  // namespace game
