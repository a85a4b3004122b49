#pragma once
#include "engine/json/Json.h"

namespace game {

/// The remote versions, kept for the update check.
struct ApplicationUpdateConfigData {
    bool isEnable = false;
    int latestVersion = 0;
    int minimumRequiredVersion = 0;
    bool isOwnBubbleLogic = false;  // read by nothing
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ApplicationUpdateConfigData, isEnable, latestVersion,
                                                minimumRequiredVersion, isOwnBubbleLogic)

}  // namespace game
