#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"
#include "game/MainGame/Shop/PurchaseAdFlow.h"

namespace game {

/// Paid by a rewarded ad: buffering screen, connection check, the ad; the
/// success path and the click sound once it was watched, onAdFail when it
/// was not.
class AdPurchaseButton final : public BasePurchaseButton {
public:
    RewardAdPlaceType rewardAdPlaceType = RewardAdPlaceType::None;
    std::function<void()> onAdFail;     // may be empty
    std::function<void()> onAdAttempt;  // may be empty; when the check answers
    /// What the card's success path pays, kept while the ad stands; set by
    /// the card with its success action.
    PurchaseAdFlow::Kept kept;

    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Ad; }
    void OnButtonClick() override;
    void RegisterOnAdFailAction(std::function<void()> action) { onAdFail = std::move(action); }
    void RegisterOnAdAttempt(std::function<void()> action) { onAdAttempt = std::move(action); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<AdPurchaseButton>(*this);
    }
};

}  // namespace game
