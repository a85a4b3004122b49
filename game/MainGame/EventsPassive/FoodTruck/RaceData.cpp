/*
 * Finds a race's rewards or bot by scanning its lists in order; the returned pointers lead into
 * those lists and hold only while they stay unchanged.
 */
#include "game/MainGame/EventsPassive/FoodTruck/RaceData.h"

namespace game {

const std::vector<RewardData>* RaceData::GetRewardsByRank(int rank) const {
    for (const RaceRewardData& entry : raceRewardDataList)
        if (entry.rank == rank) return &entry.rewards;
    return nullptr;
}

const FoodTruckBotData* RaceData::GetFoodTruckBotDataByPlayerName(PlayerID playerID) const {
    for (const FoodTruckBotData& bot : foodTruckBotDataList)
        if (bot.botID == playerID) return &bot;
    return nullptr;
}

}  // namespace game
