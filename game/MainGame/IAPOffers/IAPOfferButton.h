#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// A timed offer's button on the home panel: its caption and the countdown
/// to the window's end. Hidden until its offer activates. On the button's
/// object under the home panel, for as long as the panel.
class IAPOfferButton final : public BaseHomeButton {
public:
    ComponentId id;                                // the offer's id; set by the template
    engine::Weak<RemainingTimerClock> timerClock;  // set by the template

    /// Starts the countdown to end (the game clock's local time); endAction runs when it is reached.
    void SetEndTime(engine::DateTime end, std::function<void()> endAction);
    void SetOnClickAction(std::function<void()> action) { onClick_ = std::move(action); }
    void OnButtonClick() override;  // the click sound, then the click action

    /// Builds the button, hidden, under the home panel at its place.
    static IAPOfferButton& Template(engine::GameObject& panel, const std::string& id,
                                    const std::string& caption, engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<IAPOfferButton>(*this);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace game
