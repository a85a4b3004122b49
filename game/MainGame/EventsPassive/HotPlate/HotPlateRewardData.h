#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One reward a plate can hold, with its quantity in each quantity column;
/// a quantity of 0 or less keeps it off the plates of that column.
struct HotPlateRewardData {
    ComponentId rewardId;
    std::vector<int> quantityList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateRewardData, rewardId, quantityList)

}  // namespace game
