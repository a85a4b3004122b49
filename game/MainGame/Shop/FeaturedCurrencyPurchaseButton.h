#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Shop/CurrencyPurchaseButton.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// The currency button of the featured card: the cost, and beside it the
/// price before the card's discount struck out (cost × 100 / discount, in
/// whole units). The click sound comes before the success path.
class FeaturedCurrencyPurchaseButton final : public CurrencyPurchaseButton {
public:
    int discountPercent = 0;  // the featured card's deal set's discount, > 0; set by the card
    engine::Weak<engine::GameObject> _strikeoutGO;
    engine::Weak<engine::Image> _strikeoutCurrencyImage;
    engine::Weak<engine::Text> _strikeOutCurrencyText;

    void ShowButton(std::function<void()> successAction) override;
    void HideButton() override;
    void OnButtonClick() override;

    /// The undiscounted price the card strikes out.
    static int StrikeOutPrice(int cost, int discountPercent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FeaturedCurrencyPurchaseButton>(*this);
    }
};

}  // namespace game
