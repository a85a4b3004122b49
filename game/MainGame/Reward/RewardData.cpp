/*
 * Converts saved reward entries into runtime values and folds a reward list so that each id
 * appears once.
 */
#include "game/MainGame/Reward/RewardData.h"

#include <algorithm>

namespace game {

std::vector<RewardData> RewardData::ParseRewardDataList(const std::vector<RewardPlayerData>& saved) {
    std::vector<RewardData> rewards;
    rewards.reserve(saved.size());
    for (const RewardPlayerData& entry : saved)
        rewards.emplace_back(entry);
    return rewards;
}

std::vector<RewardData> RewardData::MergeSameRewards(const std::vector<RewardData>& rewards) {
    std::vector<RewardData> merged;
    for (const RewardData& reward : rewards) {
        // A linear search keeps the order of first appearance: A 5, B 2, A 3 becomes A 8, B 2, and
        // the input stays untouched.
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const RewardData& m) { return m.rewardId == reward.rewardId; });
        if (same == merged.end()) {
            merged.emplace_back(reward.rewardId, reward.quantity);
        } else {
            same->quantity += reward.quantity;
        }
    }
    return merged;
}

}  // namespace game
