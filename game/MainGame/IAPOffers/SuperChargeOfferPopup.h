#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Weak.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/MainGame/IAPOffers/SuperChargeExitPopup.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The out-of-energy pack for real money: the energy it holds, a character
/// cheering, the buy button. Shown at once (not queued) by the super-charge
/// handler. Close asks the exit question; giving up leads on to the energy
/// purchase view and, when that closes, the energy decoy offer. The back key
/// closes the question when it shows, else acts as close. A view of
/// GameplayUIManager, one per pack; lives as long as its object.
class SuperChargeOfferPopup final : public BaseView, public IStackElement {
public:
    ComponentId id;                                // the pack's id; set by the template
    engine::Weak<SuperChargeExitPopup> exitPopup;  // set by the template
    engine::Weak<IAPBasedPurchaseButton> purchaseButton;
    engine::Weak<engine::SkeletonGraphic> character;  // may be empty
    std::string animationId;                          // the character's loop
    engine::Weak<engine::Text> energyText;

    /// Writes the energy, binds the button (no failure step), shows at once
    /// and starts the character's loop.
    void ShowPopup(int energyCount, const PurchaseOrder& order, std::function<void()> purchaseAction);
    void OnCloseClick();
    void OnBackClick() override;
    /// Arranges the decoy offer after the energy purchase view, then hides
    /// with a completion that opens that view.
    void GiveUp();

    static SuperChargeOfferPopup& Template(engine::GameObject& canvas, const std::string& id,
                                           const std::string& title, const engine::Template* figure);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SuperChargeOfferPopup>(*this);
    }

private:
    void OnPurchased();

    std::function<void()> purchaseAction_;
};

}  // namespace game
