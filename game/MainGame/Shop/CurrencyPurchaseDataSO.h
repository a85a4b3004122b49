#pragma once
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// A price in a wallet currency: the currency's id and the amount to pay.
class CurrencyPurchaseDataSO final : public BasePurchaseDataSO {
public:
    RewardData currencyData;

    CurrencyPurchaseDataSO() = default;
    explicit CurrencyPurchaseDataSO(RewardData cost) : currencyData(std::move(cost)) {}

    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Currency; }
};

}  // namespace game
