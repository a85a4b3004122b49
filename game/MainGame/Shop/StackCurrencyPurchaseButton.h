#pragma once
#include <memory>

#include "game/MainGame/Shop/CurrencyPurchaseButton.h"

namespace game {

/// The currency button of the stock cards: as the plain one, with the click
/// sound before the success path, and every click on a gem price is
/// reported as gems spent at "ShopItem", paid or not.
class StackCurrencyPurchaseButton final : public CurrencyPurchaseButton {
public:
    static constexpr const char* kGemSpentLocation = "ShopItem";

    /// The cost of the button's own purchase data first, then the base show.
    void ShowButton(std::function<void()> successAction) override;
    void OnButtonClick() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StackCurrencyPurchaseButton>(*this);
    }
};

}  // namespace game
