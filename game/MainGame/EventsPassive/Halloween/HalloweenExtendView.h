#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The offer of one more Halloween day after the event's end, bought with
/// real money; the countdown is the offer's time left. The purchase delivers
/// the extension through the purchase flow, whether or not the popup still
/// shows. Opens through the popup queue; a view of the gameplay registry for
/// the run.
class HalloweenExtendView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<IAPBasedPurchaseButton> _iapExtendButton;
    engine::Weak<RemainingTimerClock> _timer;

    /// Counts down to the offer's end (then onTimeOver and a hide) and queues the popup.
    void ShowView(engine::DateTime offerEnd, std::function<void()> onTimeOver);
    void OnOpenResponseReceived() override;  // binds the buy button, then shows
    void OnExtendSuccess();                  // the manager's ExtendEvent, then a hide
    void OnBackClick() override { HideView(); }

    /// Builds the popup, inactive, under canvas.
    static HalloweenExtendView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenExtendView>(*this);
    }
};

}  // namespace game
