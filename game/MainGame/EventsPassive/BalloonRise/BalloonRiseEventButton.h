#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// Balloon Rise's button in the home's live-events column: the countdown to
/// the run's end; a tap opens the event popup. Hidden until the player joins
/// a run, and again when it ends. On its object under the home panel, for as
/// long as the panel.
class BalloonRiseEventButton final : public BaseHomeButton {
public:
    engine::Weak<RemainingTimerClock> _remainingTimerClock;  // set by the template

    void ShowButton();
    void HideButton();
    void OnButtonClick() override;  // the click sound, then the popup

    /// Builds the button, hidden, under parent (the home's live-events column).
    static BalloonRiseEventButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BalloonRiseEventButton>(*this);
    }

protected:
    void Start() override;  // the countdown to the run's end

private:
    void StartCountdown();
};

}  // namespace game
