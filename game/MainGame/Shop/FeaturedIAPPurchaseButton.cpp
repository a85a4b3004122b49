/*
 * Shows a real-money price together with the higher price it is discounted from. The label and
 * amount come from PurchaseFlow, and the struck-out text is switched on and off along with the
 * button.
 */
#include "game/MainGame/Shop/FeaturedIAPPurchaseButton.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

std::string FeaturedIAPPurchaseButton::StrikeOutText(const std::string& priceLabel, double price,
                                                     int discountPercent) {
    // As the currency card: the price before n % off, to the nearest whole unit.
    const bool off = discountPercent > 0 && discountPercent < 100;
    // 1.99 at 20 % gives 199 / 80 = 2.4875, shown as 2. A discount outside 1 to 99 leaves the
    // price as it is, which also avoids dividing by zero at 100.
    const int whole = static_cast<int>(std::lround(off ? price * 100.0 / (100 - discountPercent) : price));
    const std::string sign = priceLabel.empty() ? "" : priceLabel.substr(0, 1);
    return sign + " " + std::to_string(whole);
}

void FeaturedIAPPurchaseButton::ShowButton(std::function<void()> successAction) {
    iapPurchaseDataSO = std::dynamic_pointer_cast<const IAPPurchaseDataSO>(purchaseDataSO);
    // Kept ahead of the lookups below, which use order.itemName.
    BindFromOwnData();
    if (engine::Text* text = _strikeOutIAPText.Get()) {
        PurchaseFlow* flow = PurchaseFlow::Instance();
        const std::string label = flow != nullptr ? flow->GetPriceLabel(order.itemName) : "";
        // Without a purchase flow the label is empty and the price 0, so the text becomes a blank
        // and "0".
        const double price = flow != nullptr ? flow->GetPrice(order.itemName) : 0;
        text->SetText(StrikeOutText(label, price, discountPercent));
    }
    if (engine::GameObject* strike = _strikeoutGO.Get()) strike->SetActive(true);
    BasePurchaseButton::ShowButton(std::move(successAction));
}

void FeaturedIAPPurchaseButton::HideButton() {
    if (engine::GameObject* strike = _strikeoutGO.Get()) strike->SetActive(false);
    BasePurchaseButton::HideButton();
}

}  // namespace game
