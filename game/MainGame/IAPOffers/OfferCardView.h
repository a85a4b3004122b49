#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/OfferCardData.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// One card of a timed offer's popup: its rewards and its real-money button.
/// Once a purchase of the card is delivered it runs the offer's purchase
/// step, opens the common reward view with the card's rewards and, half a
/// second later, flies them from the card to their counters; the credit is
/// the purchase flow's. On the card's object under the popup, as long as it.
class OfferCardView final : public engine::Behaviour {
public:
    static constexpr float kFlightDelaySeconds = 0.5f;
    static constexpr const char* kRewardTitle = "Rewards";

    std::vector<engine::Weak<RewardItemView>> rewardItemViews;  // set by the template
    engine::Weak<IAPBasedPurchaseButton> purchaseButton;        // set by the template

    /// Keeps the card, its order and the offer's purchase step, shows the
    /// rewards and binds the button (again whenever the card is switched on).
    void SetView(const OfferCardData& card, const PurchaseOrder& order, std::function<void()> purchaseAction);
    const OfferCardData& Card() const { return card_; }

    static OfferCardView& Template(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OfferCardView>(*this);
    }

protected:
    void OnEnable() override;

private:
    void Bind();
    void OnPurchased();

    OfferCardData card_;
    PurchaseOrder order_;
    std::function<void()> purchaseAction_;
    bool set_ = false;
};

}  // namespace game
