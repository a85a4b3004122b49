#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"

namespace game {

/// The Food Truck event's remote schedule and how long before its start it is announced.
struct FoodTruckConfigData {
    bool isEnable = false;
    int unlockLevel = 0;                                     // experience level
    engine::DayOfWeek startDay = engine::DayOfWeek::Sunday;  // 0 (Sunday) to 6
    float startOffset = 0.0f;
    float duration = 0.0f;
    int announcementHour = 0;  // hours before the window's start
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoodTruckConfigData, isEnable, unlockLevel, startDay,
                                                startOffset, duration, announcementHour)

}  // namespace game
