#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckBotData.h"
#include "game/MainGame/EventsPassive/FoodTruck/RaceRewardData.h"

namespace game {

/// One race of the Food Truck week: its goal, its rewards per rank and its
/// bots, in the order they are listed and shown. Authored content.
struct RaceData {
    int raceGoal = 0;                                // the score at which a racer reaches the goal; above 0
    std::vector<RaceRewardData> raceRewardDataList;  // one entry for each of the ranks 1, 2 and 3
    std::vector<FoodTruckBotData> foodTruckBotDataList;  // one to four bots

    /// The rewards of the first entry of that rank; nullptr when there is none.
    const std::vector<RewardData>* GetRewardsByRank(int rank) const;
    /// The first bot with that id; nullptr when there is none.
    const FoodTruckBotData* GetFoodTruckBotDataByPlayerName(PlayerID playerID) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RaceData, raceGoal, raceRewardDataList, foodTruckBotDataList)

}  // namespace game
