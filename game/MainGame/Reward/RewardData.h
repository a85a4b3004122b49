#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// One reward as authored and granted: a wallet or item id and a quantity.
/// Lists of them describe every reward of the game. A plain value.
struct RewardData {
    ComponentId rewardId;
    int quantity = 0;

    RewardData() = default;
    RewardData(ComponentId id, int quantity) : rewardId(std::move(id)), quantity(quantity) {}
    RewardData(std::string id, int quantity) : rewardId(std::move(id)), quantity(quantity) {}
    explicit RewardData(const RewardPlayerData& saved) : rewardId(saved.rewardId), quantity(saved.quantity) {}

    const std::string& Id() const { return rewardId.stringId; }
    RewardPlayerData ToPlayerData() const { return RewardPlayerData{rewardId.stringId, quantity}; }
    bool operator==(const RewardData& other) const = default;

    /// One RewardData per saved entry, in the same order.
    static std::vector<RewardData> ParseRewardDataList(const std::vector<RewardPlayerData>& saved);
    /// One new entry per distinct id, in the order of each id's first
    /// appearance, holding the sum of that id's quantities.
    static std::vector<RewardData> MergeSameRewards(const std::vector<RewardData>& rewards);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardData, rewardId, quantity)

}  // namespace game
