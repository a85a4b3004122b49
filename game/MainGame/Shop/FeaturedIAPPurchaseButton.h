#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Shop/IAPPurchaseButton.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// The real-money button of the featured card: the price label and, struck
/// out, the price before the discount: the label's first character, a blank
/// and price × 100 / discount in whole units.
class FeaturedIAPPurchaseButton final : public IAPPurchaseButton {
public:
    int discountPercent = 0;  // the featured card's deal set's discount, > 0; set by the card
    engine::Weak<engine::GameObject> _strikeoutGO;
    engine::Weak<engine::Text> _strikeOutIAPText;
    std::shared_ptr<const IAPPurchaseDataSO> iapPurchaseDataSO;

    void ShowButton(std::function<void()> successAction) override;
    void HideButton() override;

    /// "$ 9" for "$1.99" at 20 %.
    static std::string StrikeOutText(const std::string& priceLabel, double price, int discountPercent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FeaturedIAPPurchaseButton>(*this);
    }
};

}  // namespace game
