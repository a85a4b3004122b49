#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The Balloon Rise event's remote schedule.
struct BalloonRiseConfigData {
    bool isEnable = false;
    int unlockLevel = 0;                                     // experience level
    engine::DayOfWeek startDay = engine::DayOfWeek::Sunday;  // 0 (Sunday) to 6
    float startOffset = 0.0f;
    float duration = 0.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BalloonRiseConfigData, isEnable, unlockLevel, startDay,
                                                startOffset, duration)

}  // namespace game
