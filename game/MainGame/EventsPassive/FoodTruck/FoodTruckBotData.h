#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/FoodTruck/BotBehaviour.h"
#include "game/MainGame/EventsPassive/FoodTruck/PlayerID.h"

namespace game {

/// One bot of a Food Truck race and its timetable, part of the race's
/// content. The bot model: at each update the bot's score is drawn again
/// from the last step that has begun, and rises only when the draw is above
/// it.
struct FoodTruckBotData {
    PlayerID botID = PlayerID::Bot1;         // Bot1 to Bot4, distinct within a race
    std::vector<BotBehaviour> botBehaviour;  // in increasing updateTimeInSec

    /// The first step's second in (last, s]; last when no step begins there.
    int GetNextUpdateSecond(int s, int last) const;
    /// The bot's score at race second s: its score when no step has begun
    /// since its last rise (last), else the draw of the last step begun
    /// (every begun step draws from the shared random numbers, in order).
    int GetExpectedScore(int s, int score, int last) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoodTruckBotData, botID, botBehaviour)

}  // namespace game
