#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/Features/TreasureHunt/TreasureHuntPurchaseType.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// One authored card of a hunt set: what it pays and how it is paid.
struct CardData {
    std::vector<RewardData> rewardDatas;
    TreasureHuntPurchaseType purchaseType = TreasureHuntPurchaseType::Free;
};

/// One authored set of cards, taken top card first.
struct TreasureHuntSetData {
    std::vector<CardData> cardDatas;
};

/// A purchase type's price: the purchase data asset a card of that type shows and takes.
struct TreasureHuntPurchaseData {
    TreasureHuntPurchaseType treasureHuntPurchaseType = TreasureHuntPurchaseType::Free;
    std::shared_ptr<const BasePurchaseDataSO> basePurchaseDataSO;
};

}  // namespace game
