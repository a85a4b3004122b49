#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The Merge Mania event's remote schedule.
struct MergeManiaConfigData {
    bool isEnable = false;
    int unlockLevel = 0;                                     // experience level
    engine::DayOfWeek startDay = engine::DayOfWeek::Sunday;  // 0 (Sunday) to 6
    float startOffset = 0.0f;
    float duration = 0.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MergeManiaConfigData, isEnable, unlockLevel, startDay,
                                                startOffset, duration)

}  // namespace game
