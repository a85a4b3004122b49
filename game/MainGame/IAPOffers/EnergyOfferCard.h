#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/Shop/ShopIAPItemDataSO.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// One card of the energy decoy offer: a real-money shop item's rewards and
/// its buy button. Once the purchase is delivered it runs the offer's step,
/// then flies each reward from its cell, one every half second, and closes
/// the offer half a second after the last; that routine runs on the wallet's
/// object, so it ends even when the offer was closed first.
class EnergyOfferCard final : public engine::Behaviour {
public:
    static constexpr float kRewardIntervalSeconds = 0.5f;

    std::vector<engine::Weak<RewardItemView>> rewardItemViews;  // set by the template
    engine::Weak<IAPBasedPurchaseButton> purchaseButton;        // set by the template
    ShopIAPItemDataSO shopItem;                                 // set by the scene builder

    /// Fills the card and binds its button; purchaseAction is the offer's step.
    void SetEnergyOfferCard(std::function<void()> purchaseAction);

    static EnergyOfferCard& Template(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EnergyOfferCard>(*this);
    }

private:
    void OnPurchased();
    static engine::Routine PlayRewards(std::vector<RewardData> rewards, std::vector<engine::Vector3> starts);

    std::function<void()> purchaseAction_;
};

}  // namespace game
