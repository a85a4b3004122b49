#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// The player's part in the Halloween event, kept by GlobalDataSavingManager
/// as one JSON value under "HalloweenPlayerData" (local only). Absent before
/// the first participation and after the event's end. Moments are the
/// event's text form ("2025-10-20T13:00:00", local game time); an empty text
/// is absent. Fields are written by name in this order; a field missing
/// from an older save keeps its default.
struct HalloweenPlayerData {
    std::string currentCharacter;    // the character being worked on
    std::vector<std::string> items;  // its items unlocked so far; emptied when the character changes
    std::string startDate;           // when this player first met the event running
    std::string extendedDate;        // the end of the bought extension

    bool operator==(const HalloweenPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HalloweenPlayerData, currentCharacter, items, startDate,
                                                extendedDate)

}  // namespace game
