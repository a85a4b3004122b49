#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// When a weekly live event runs: its switch, the experience level that
/// unlocks it and its weekly window. Part of each event's data asset; the
/// event's remote record overwrites it at start-up.
struct EventActivateData {
    bool isEnable = false;
    int unlockLevel = 0;                                     // experience level
    engine::DayOfWeek startDay = engine::DayOfWeek::Sunday;  // written as 0 (Sunday) to 6
    float startOffset = 0.0f;                                // from the start of startDay
    float duration = 0.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventActivateData, isEnable, unlockLevel, startDay,
                                                startOffset, duration)

}  // namespace game
