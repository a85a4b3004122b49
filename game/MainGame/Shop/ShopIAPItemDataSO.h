#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

/// A real-money shop item as authored: what it gives and the store item that sells it.
struct ShopIAPItemDataSO {
    std::vector<RewardData> rewardDatas;
    std::shared_ptr<const IAPPurchaseDataSO> iAPPurchaseDataSO;
};

}  // namespace game
