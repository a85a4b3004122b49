#pragma once
#include "engine/json/Json.h"

namespace game {

/// The remote build check's values, parsed from one JSON text.
struct ApplicationUpdateConfigData {
    bool isEnable = false;
    int latestVersion = 0;           // the newest build in the store
    int minimumRequiredVersion = 0;  // builds below it cannot go on
    bool isOwnBubbleLogic = false;   // read by nothing
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ApplicationUpdateConfigData, isEnable, latestVersion,
                                                minimumRequiredVersion, isOwnBubbleLogic)

}  // namespace game
