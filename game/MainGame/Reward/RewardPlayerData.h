#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// One reward as saved by features: a wallet or item id and a quantity.
struct RewardPlayerData {
    std::string rewardId;
    int quantity = 0;

    bool operator==(const RewardPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardPlayerData, rewardId, quantity)

}  // namespace game
