#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The Food Truck race's button in the home's live-events column: the
/// countdown to the start (announced) or to the end (started) and the
/// player's rank; a tap opens the race's popup for the moment. Shown and
/// hidden by the handler. On its object under the home panel, for as long as
/// the panel.
class FoodTruckEventButton final : public BaseHomeButton {
public:
    engine::Weak<RemainingTimerClock> _remainingTimerClock;  // set by the template
    engine::Weak<engine::Text> _rankText;                    // set by the template

    /// Counts down to end; there the button hides, then the action runs (when given).
    void SetRemainingTimer(engine::DateTime end, std::function<void()> endAction);
    void ShowButton();  // "#" and the player's rank, then shown
    void HideButton();
    void OnFoodTruckEventButtonClick();
    void OnButtonClick() override { OnFoodTruckEventButtonClick(); }

    /// Builds the button, hidden, under parent (the home's live-events column).
    static FoodTruckEventButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckEventButton>(*this);
    }
};

}  // namespace game
