#pragma once
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The play time kept across sessions, saved as JSON under
/// "PlayerSessionDataKey". Moments are the device's local time in the
/// invariant text form ("MM/dd/yyyy HH:mm:ss").
struct SessionData {
    double totalMinutesPlayed = 0;  // sessions before the last one that ended by quitting
    std::string lastSessionStartTime = engine::DateTime::MinValue().ToString();
    std::string lastSessionEndTime = engine::DateTime::MinValue().ToString();
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SessionData, totalMinutesPlayed, lastSessionStartTime,
                                                lastSessionEndTime)

}  // namespace game
