#pragma once
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"
#include "game/MainGame/DataManagement/Records/PlayerRaceData.h"
#include "game/MainGame/EventsPassive/FoodTruck/PlayerID.h"

namespace game {

/// The Food Truck week the player is on, kept by GlobalDataSavingManager as
/// one JSON value and saved whole after every change. Fields are written by
/// name in this order; a field missing from an older save keeps its default.
struct FoodTruckEventPlayerData {
    engine::DateTime eventStartTime;  // start of the window the record belongs to
    int CurrentRaceIndex = 0;         // the race offered or being run
    engine::DateTime RaceStartTime;   // when the player joined it; the zero moment while not racing
    int remainToAddScore = 0;         // energy spent since the player's score was last updated
    bool IsEventAnnounced = false;    // the announcement popup was queued today
    bool isEventStart = false;
    bool isEventEnd = false;
    std::vector<PlayerID> playerNamesByRank;         // the podium, in the order recorded at the goal
    std::vector<PlayerRaceData> playerRaceDataList;  // the player first, then the bots in race order

    bool operator==(const FoodTruckEventPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoodTruckEventPlayerData, eventStartTime, CurrentRaceIndex,
                                                RaceStartTime, remainToAddScore, IsEventAnnounced,
                                                isEventStart, isEventEnd, playerNamesByRank,
                                                playerRaceDataList)

}  // namespace game
