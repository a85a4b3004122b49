#pragma once
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// Paid by watching a rewarded ad to its end.
class ADPurchaseDataSO final : public BasePurchaseDataSO {
public:
    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Ad; }
};

}  // namespace game
