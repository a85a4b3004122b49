#pragma once
#include <memory>
#include <string>

#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// One authored card of a deal set: what one purchase gives, how it is paid
/// and how many times a period it can be bought. A plain value; copies share
/// the purchase data.
struct DealInfo {
    std::string setId;
    std::string dealId;  // unique per deal
    int stock = 0;       // purchases per period
    RewardData rewardData;
    std::shared_ptr<const BasePurchaseDataSO> purchaseDataSO;
};

}  // namespace game
