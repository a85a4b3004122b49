#pragma once
#include "engine/json/Json.h"

namespace game {

/// One step of a Food Truck bot's timetable: from updateTimeInSec seconds
/// after the player joined the race, the bot's score is drawn from
/// [max(score, minExpectedScore), maxExpectedScore). Authored content.
struct BotBehaviour {
    int updateTimeInSec = 0;   // race seconds from which the step applies
    int minExpectedScore = 0;  // lower bound of the draw (inclusive)
    int maxExpectedScore = 0;  // upper bound of the draw (exclusive)
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BotBehaviour, updateTimeInSec, minExpectedScore,
                                                maxExpectedScore)

}  // namespace game
