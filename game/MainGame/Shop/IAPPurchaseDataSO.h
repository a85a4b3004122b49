#pragma once
#include <string>

#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// Bought with real money: the store's item name, whose price label the
/// store supplies and whose default rewards the product table lists.
class IAPPurchaseDataSO final : public BasePurchaseDataSO {
public:
    std::string itemName;

    IAPPurchaseDataSO() = default;
    explicit IAPPurchaseDataSO(std::string name) : itemName(std::move(name)) {}

    game::PurchaseType PurchaseType() const override { return game::PurchaseType::IAP; }
};

}  // namespace game
