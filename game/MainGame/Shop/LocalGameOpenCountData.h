#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// The play-day count under "loginDayCount": the local date-time of the last
/// counted start, and the number of local calendar days after the first on
/// which the game was started.
struct LocalGameOpenCountData {
    std::string lastActiveTime;
    int totalDaysCount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalGameOpenCountData, lastActiveTime, totalDaysCount)

}  // namespace game
