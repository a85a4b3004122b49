/*
 * Works out a bot's score for a given race second from its timetable of steps, drawing at random
 * within the range of each step that has begun.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckBotData.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace game {

int FoodTruckBotData::GetNextUpdateSecond(int s, int last) const {
    for (const BotBehaviour& step : botBehaviour)
        if (last < step.updateTimeInSec && step.updateTimeInSec <= s) return step.updateTimeInSec;
    return last;
}

int FoodTruckBotData::GetExpectedScore(int s, int score, int last) const {
    // With last 10, s 50 and steps at 5, 20 and 40, the next update is 20, so the loop draws for
    // all three and the draw of step 40 is returned.
    if (last >= GetNextUpdateSecond(s, last)) return score;
    int expected = score;
    for (const BotBehaviour& step : botBehaviour) {
        if (step.updateTimeInSec > s) break;
        const int low = std::max(score, step.minExpectedScore);
        // An empty range (low at or past the maximum) gives its lower bound.
        expected = low < step.maxExpectedScore ? engine::Random::Range(low, step.maxExpectedScore) : low;
    }
    return expected;
}

}  // namespace game
