#pragma once
#include <optional>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRewardData.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The rewards one plate of a round may hold; one of them is drawn per round.
struct PlateRewardSet {
    std::vector<HotPlateRewardData> rewardDataList;

    /// One of the rewards offered in that column (quantity above 0), drawn
    /// uniformly, with that quantity; none when the column offers nothing.
    std::optional<RewardData> GetRandomReward(int column) const;
    bool OffersColumn(int column) const;  // some reward has a quantity above 0 there
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlateRewardSet, rewardDataList)

}  // namespace game
