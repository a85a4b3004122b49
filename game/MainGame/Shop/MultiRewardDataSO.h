#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// An authored pack of a simple shop card: what it gives, how it is paid,
/// and per reward whether the card offers its info button.
struct MultiRewardDataSO {
    std::vector<bool> infoData;
    std::vector<RewardData> rewards;  // one per card is expected
    std::shared_ptr<const BasePurchaseDataSO> purchaseDataSO;
    std::string rewardSprite;  // empty: the reward's own sprite
};

}  // namespace game
