#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// The debug utilities' remote gate, kept for them. The keyword arrives only
/// with a remote text: the shipped default has none.
struct LiveUtilityConfigData {
    bool isEnable = false;
    int applicationVersion = 0;
    std::string accessKey;  // empty: nothing unlocks
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LiveUtilityConfigData, isEnable, applicationVersion,
                                                accessKey)

}  // namespace game
