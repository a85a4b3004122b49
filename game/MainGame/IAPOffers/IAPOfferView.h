#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/OfferCardView.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A timed offer's popup: its title, the countdown to the window's end and
/// one card per authored card. Opens through the popup queue, closes on its
/// close button and the back key; its countdown reaching zero does not close
/// it. A view of GameplayUIManager, one per offer; lives as long as its object.
class IAPOfferView final : public BaseView, public IStackElement, public IQueueElement {
public:
    ComponentId id;                                      // the offer's id; set by the template
    std::vector<engine::Weak<OfferCardView>> cardViews;  // set by the template
    engine::Weak<RemainingTimerClock> timerClock;        // set by the template

    /// One order per card, in card order; the purchase action is the offer's step.
    void SetView(const std::vector<OfferCardData>& cards, const std::vector<PurchaseOrder>& orders,
                 engine::DateTime end, std::function<void()> purchaseAction);
    void ShowView() override;  // through the popup queue
    void OnOpenResponseReceived() override;
    void OnCloseClick() { HideView(); }

    /// Builds the popup, inactive, under the canvas object.
    static IAPOfferView& Template(engine::GameObject& canvas, const std::string& id,
                                  const std::string& title);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<IAPOfferView>(*this);
    }
};

}  // namespace game
