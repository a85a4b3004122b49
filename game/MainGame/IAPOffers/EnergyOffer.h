#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/EnergyOfferCard.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The energy decoy offer: energy cards sold for real money, shown after a
/// player who gave up the super-charge offer closes the energy purchase view.
/// Its remote record may remove it at start-up, so the offer no longer
/// exists in that run. A view of GameplayUIManager; lives as long as its object.
class EnergyOffer final : public BaseView, public IStackElement {
public:
    std::vector<engine::Weak<EnergyOfferCard>> _energyOfferCards;  // set by the template

    /// Hides; once hidden runs onHidden, puts the top bar back on its own
    /// order with input on, then runs and clears the hide action.
    void HideView(std::function<void()> onHidden = {}) override;
    void OnHideAction(std::function<void()> action) { _onHideView = std::move(action); }
    void OnCloseClick() { HideView(); }

    static EnergyOffer& Template(engine::GameObject& canvas, const std::vector<ShopIAPItemDataSO>& items);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EnergyOffer>(*this); }

protected:
    void Awake() override;  // sets the cards up with the purchase step

private:
    void OnPurchase() { _onHideView = {}; }

    std::function<void()> _onHideView;
};

}  // namespace game
