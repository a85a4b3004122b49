#pragma once
#include <functional>
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Paid with a wallet amount: the cost's sprite and amount on the button;
/// a click pays through the wallet and, when it takes the payment, runs the
/// success path, then the click sound. A refused payment does nothing more
/// (the wallet opens its own not-enough popup).
class CurrencyPurchaseButton : public BasePurchaseButton {
public:
    engine::Weak<engine::Text> _costText;
    engine::Weak<engine::Image> _currencyImage;
    RewardData _costdata;             // the cost in force
    std::function<void()> onPayFail;  // may be empty; the wallet refused the payment

    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Currency; }
    /// The base show, then the cost of the button's own currency purchase data.
    void ShowButton(std::function<void()> successAction) override;
    void OnButtonClick() override;
    /// Keeps the cost and shows its sprite and amount.
    void SetData(const RewardData& cost);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CurrencyPurchaseButton>(*this);
    }

protected:
    /// Pays _costdata; runs paid(true) or paid(false) before it returns.
    void Pay(std::function<void(bool)> paid);
};

}  // namespace game
