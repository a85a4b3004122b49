#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// The rewards of one day of the player's copy of a calendar, as saved.
struct DayRewardPlayerData {
    std::vector<RewardPlayerData> rewardPlayerDatas;

    DayRewardPlayerData() = default;
    /// One saved entry per reward, in order.
    explicit DayRewardPlayerData(const std::vector<RewardData>& rewards) {
        for (const RewardData& reward : rewards)
            rewardPlayerDatas.push_back(reward.ToPlayerData());
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DayRewardPlayerData, rewardPlayerDatas)

}  // namespace game
