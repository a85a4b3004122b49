#pragma once
#include <vector>

#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The Hot Plate game in progress; never saved. Each new game replaces it.
struct HotPlateCurrentData {
    int roundNumber = 1;
    int fishCount = 0;                       // the fish counter
    int gemReviveCount = 0;                  // gem revives so far
    int adReviveCount = 0;                   // ad revives so far
    int safeRoundCount = 0;                  // rounds 1 to this number never hit the player
    std::vector<RewardData> rewardDataList;  // collected so far, in the reward row's order
};

}  // namespace game
