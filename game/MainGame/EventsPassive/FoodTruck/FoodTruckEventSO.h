#pragma once
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/EventsPassive/EventActivateData.h"
#include "game/MainGame/EventsPassive/FoodTruck/RaceData.h"

namespace game {

/// The Food Truck race's data asset, read from content/Events/FoodTruckEventSO.json:
/// its schedule and announcement lead (which the event's remote record
/// overwrites at start-up) and the week's races, run in list order. Shared
/// by the remote record and the event for the whole run.
struct FoodTruckEventSO {
    static constexpr const char* kContentFile = "Events/FoodTruckEventSO";

    EventActivateData eventActivateData;
    int announcementHour = 0;  // hours before the window's start that the race is announced
    std::vector<RaceData> raceDataList;

    /// The race at that index; nullptr past the list's end (or below 0).
    const RaceData* GetRaceDataByRaceIndex(int index) const;

    /// Throws engine::ContentError naming the asset and the field.
    static FoodTruckEventSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoodTruckEventSO, eventActivateData, announcementHour,
                                                raceDataList)

}  // namespace game
