/*
 * Runs a store purchase from an order the caller supplies, so SetData must come before a click.
 */
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"

#include <stdexcept>
#include <utility>

namespace game {

game::PurchaseType IAPBasedPurchaseButton::PurchaseType() const {
    throw std::logic_error("IAPBasedPurchaseButton has no purchase kind: bind it with SetData");
}

void IAPBasedPurchaseButton::SetData(const PurchaseOrder& purchaseOrder, std::function<void()> onBought,
                                     std::function<void(const std::string&)> onFailed) {
    order = purchaseOrder;
    failAction = std::move(onFailed);
    BindItem(purchaseOrder.itemName);
    // Goes past the parent's ShowButton, which would rebind from the button's own data and replace
    // the order's rewards.
    BasePurchaseButton::ShowButton(std::move(onBought));
}

void IAPBasedPurchaseButton::OnButtonClick() {
    PlayClickSound();
    Buy(failAction);
}

}  // namespace game
