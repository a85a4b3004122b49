#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"
#include "game/MainGame/Shop/PurchaseFlow.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Bought with real money: the store's price label on the button; a click
/// (with its sound) asks the purchase flow for the bound item, and the
/// success path runs once the flow has delivered it. What the purchase
/// delivers is the order's: the card's rewards, a deal card's reward, else the product's own.
class IAPPurchaseButton : public BasePurchaseButton {
public:
    engine::Weak<engine::Text> _iapPriceText;
    PurchaseOrder order;  // the bound item, what it delivers and who counts it
    /// Every reward the card shows, all delivered by the purchase; empty: the deal's or the product's.
    std::vector<RewardData> cardRewards;

    game::PurchaseType PurchaseType() const override { return game::PurchaseType::IAP; }
    /// Binds the item of the button's own store purchase data, then the base show.
    void ShowButton(std::function<void()> successAction) override;
    void OnButtonClick() override;

    /// True while a purchase of this button waits for the store.
    bool IsBuying() const { return buying_; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<IAPPurchaseButton>(*this);
    }

protected:
    /// Binds the item and writes its price label.
    void BindItem(const std::string& itemName);
    /// Asks the store; a refusal goes to onFailed, or, with none, a toast of the store's answer.
    void Buy(std::function<void(const std::string&)> onFailed);
    void TellNotBought(const std::string& text) const;
    void BindFromOwnData();

private:
    bool buying_ = false;
};

}  // namespace game
