#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A stock card of the daily deals and the flash sale: the deal's reward,
/// "Left : n", the button of the deal's way of paying, and the out-of-stock
/// mark once the stock is gone. On its card object, filled by its panel.
class StackShopItem final : public engine::Behaviour {
public:
    using StockFunc = std::function<int(const std::string&)>;

    engine::Weak<engine::Text> _stockText;
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Text> rewardAmountText_;  // "x" + what one purchase gives, over the picture
    engine::Weak<engine::GameObject> _outOfStock;
    std::vector<engine::Weak<BasePurchaseButton>> purchaseButtons;
    DealInfo dealInfo;
    LocalDealPlayerData dealPlayerData;
    StockFunc GetReducedStock;
    engine::Weak<BasePurchaseButton> _currentPurchaseButton;

    void SetView(const DealInfo& deal, const LocalDealPlayerData& record);
    void SetPurchaseSuccessEvent(BasePurchaseButton::PurchaseEvent event);
    void SetReduceStockFunc(StockFunc func) { GetReducedStock = std::move(func); }
    bool IsPackOfType(PurchaseType kind) const;
    /// The first button of the kind; the card's first button when none has it.
    BasePurchaseButton* GetButtonOfType(PurchaseType kind) const;
    void OnInfoButtonClick();

    /// The card's success step after its button took the payment.
    void OnPurchased();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StackShopItem>(*this);
    }

private:
    void ShowStock(int left);
    std::function<void()> SuccessAction();
};

}  // namespace game
