#pragma once
#include "game/MainGame/EventsPassive/EventActivateData.h"

namespace game {

/// The Food Truck event's data asset: its schedule and the hour its coming
/// start is announced, which the event's remote record overwrites at
/// start-up. Shared by the record and the event for the whole run; the
/// event's own issue adds the rest of its tuning.
struct FoodTruckEventSO {
    EventActivateData eventActivateData;
    int announcementHour = 0;  // local hour, 0..23
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoodTruckEventSO, eventActivateData, announcementHour)

}  // namespace game
