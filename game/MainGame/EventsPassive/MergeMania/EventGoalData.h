#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One goal of an event's goal set: the points it needs and what it pays
/// once complete. Authored in the goal set's asset.
struct EventGoalData {
    int goalCount = 0;  // points needed; > 0
    RewardData rewardData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventGoalData, goalCount, rewardData)

}  // namespace game
