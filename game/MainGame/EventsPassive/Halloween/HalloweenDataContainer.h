#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// The Halloween event's data asset: its switch, unlock level and dates,
/// which its remote record overwrites at start-up. Shared by the record and
/// the event for the whole run.
struct HalloweenDataContainer {
    bool active = false;
    int unlockLevel = 0;  // experience level
    int duration = 0;
    std::string startDate;  // as the remote record gives it
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HalloweenDataContainer, active, unlockLevel, duration,
                                                startDate)

}  // namespace game
