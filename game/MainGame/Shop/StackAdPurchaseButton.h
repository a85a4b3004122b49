#pragma once
#include <memory>

#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"
#include "game/MainGame/Shop/PurchaseAdFlow.h"

namespace game {

/// The ad button of the stock cards: as the plain ad button, with the click
/// sound at the press too and no failure step (a failed ad leaves the card
/// as it was; the ad service takes the buffering screen down).
class StackAdPurchaseButton final : public BasePurchaseButton {
public:
    RewardAdPlaceType rewardAdPlaceType = RewardAdPlaceType::DAILY_DEAL_ITEM_PURCHASE;

    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Ad; }
    void OnButtonClick() override;
    /// What the card's success path pays, kept while the ad stands: the deal's
    /// reward and one of its stock.
    PurchaseAdFlow::Kept KeptReward() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StackAdPurchaseButton>(*this);
    }
};

}  // namespace game
