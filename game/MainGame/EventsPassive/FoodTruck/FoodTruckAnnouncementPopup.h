#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Tells the player a Food Truck race is coming, with the countdown to its
/// start; it hides itself when the countdown ends. Queued by the handler
/// once a day before the start, opened at once by the event button's tap.
/// A view of GameplayUIManager for the whole run.
class FoodTruckAnnouncementPopup final : public BaseView, public IQueueElement, public IStackElement {
public:
    engine::Weak<RemainingTimerClock> _remainingTimerClock;  // set by the template

    /// Counts down to end; there the action runs (when given) and the popup hides.
    void SetRemainingTimer(engine::DateTime end, std::function<void()> endAction);
    void OnOpenResponseReceived() override { ShowView(); }
    void OnAwesomeButtonClicked() { Hide(); }
    void OnCloseButtonClick() { Hide(); }
    void Hide();

    /// Builds the popup, inactive, under canvas.
    static FoodTruckAnnouncementPopup& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckAnnouncementPopup>(*this);
    }
};

}  // namespace game
