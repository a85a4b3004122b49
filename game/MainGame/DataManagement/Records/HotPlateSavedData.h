#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// What the Hot Plate game keeps between sessions, on this device only: the
/// moment the next free game opens. A game in progress is never saved.
/// Kept by GlobalDataSavingManager as one JSON value; a field missing from
/// an older save keeps its default.
struct HotPlateSavedData {
    engine::DateTime nextFreeHotPlateAvailableTime;  // local game time; free while earlier than now

    bool operator==(const HotPlateSavedData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateSavedData, nextFreeHotPlateAvailableTime)

}  // namespace game
