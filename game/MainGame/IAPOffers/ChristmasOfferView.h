#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/ChristmasOfferViewRewardItem.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The seasonal bundle's popup: its reward slots, the real-money button and
/// an info button that shows what the bundle's source item drops. Opens
/// through the popup queue; once the bundle is delivered it runs the
/// handler's step and hides. A view of GameplayUIManager; lives as long as its object.
class ChristmasOfferView final : public BaseView, public IStackElement, public IQueueElement {
public:
    std::vector<engine::Weak<ChristmasOfferViewRewardItem>> rewardItems;  // set by the template
    engine::Weak<IAPBasedPurchaseButton> purchaseButton;                  // set by the template
    std::string itemId;  // the board item whose drops the info button shows; empty: none

    /// Binds the button (no failure step), fills the slots and joins the popup queue.
    void SetView(const std::vector<RewardData>& rewards, const PurchaseOrder& order,
                 std::function<void()> successAction);
    void OnOpenResponseReceived() override;
    void ToggleDropItemsPanel();
    void OnCloseClick() { HideView(); }

    /// Slot i shows reward i, except a board item that drops others, which
    /// becomes itemId and leaves its slot off; slots past the rewards are off.
    void SetRewards(const std::vector<RewardData>& rewards);

    static ChristmasOfferView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChristmasOfferView>(*this);
    }

private:
    void OnPurchased();

    std::function<void()> successAction_;
};

}  // namespace game
