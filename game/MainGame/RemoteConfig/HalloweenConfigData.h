#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// The Halloween event's remote switch and dates.
struct HalloweenConfigData {
    bool active = false;
    int unlockLevel = 0;
    int duration = 0;       // days
    std::string startDate;  // "2025-10-20T00:00:00" or "2025-10-20", local game time
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HalloweenConfigData, active, unlockLevel, duration, startDate)

}  // namespace game
