#pragma once
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/BaseItemUnlock.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"

namespace game {

/// An unlock paid from the wallet (notes, for story choices).
class CurrencyItemUnlock final : public BaseItemUnlock {
public:
    std::shared_ptr<const CurrencyPurchaseDataSO> currencyPurchaseData;

    /// Pays through the wallet, counters refreshed; false, with nothing
    /// spent, when the wallet is short (its own not-enough handling runs).
    void TryUnlockItem(std::function<void(bool)> onTryUnlock) override;
    PurchaseType GetUnlockType() const override;
    /// The currency's inline sprite, then the amount: "<sprite=3>5".
    std::string GetUnlockCost() const override;
};

}  // namespace game
