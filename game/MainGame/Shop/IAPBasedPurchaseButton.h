#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/MainGame/Shop/IAPPurchaseButton.h"

namespace game {

/// The stand-alone real-money button of the offers and feature views, bound
/// only through SetData: the order (item, rewards, the counting feature), the
/// step run once the purchase was delivered, and the step that hears why a
/// purchase did not complete. It takes no part in selection by kind.
class IAPBasedPurchaseButton final : public IAPPurchaseButton {
public:
    std::function<void(const std::string&)> failAction;  // may be empty

    /// Not supported: the button is never chosen by its kind. Throws std::logic_error.
    game::PurchaseType PurchaseType() const override;
    /// Keeps the order and the failure step, writes the price label, then shows with onBought.
    void SetData(const PurchaseOrder& purchaseOrder, std::function<void()> onBought,
                 std::function<void(const std::string&)> onFailed);
    void OnButtonClick() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<IAPBasedPurchaseButton>(*this);
    }
};

}  // namespace game
