/*
 * Picks a plate's reward from one quantity column, counting only rewards with a quantity above 0
 * there.
 */
#include "game/MainGame/EventsPassive/HotPlate/PlateRewardSet.h"

#include "engine/math/Random.h"

namespace game {

std::optional<RewardData> PlateRewardSet::GetRandomReward(int column) const {
    std::vector<RewardData> offered;
    for (const HotPlateRewardData& reward : rewardDataList) {
        // Quantity lists may differ in length; one too short for the column offers nothing. With
        // lists {0, 5} and {3}, column 1 offers only the first reward, with quantity 5.
        if (column < 0 || column >= static_cast<int>(reward.quantityList.size())) continue;
        const int quantity = reward.quantityList[static_cast<std::size_t>(column)];
        if (quantity > 0) offered.emplace_back(reward.rewardId, quantity);
    }
    if (offered.empty()) return std::nullopt;
    return offered[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(offered.size())))];
}

bool PlateRewardSet::OffersColumn(int column) const {
    for (const HotPlateRewardData& reward : rewardDataList)
        if (column >= 0 && column < static_cast<int>(reward.quantityList.size()) &&
            reward.quantityList[static_cast<std::size_t>(column)] > 0)
            return true;
    return false;
}

}  // namespace game
