#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"
#include "game/MainGame/UI/TopBar/EventCurrencyBar.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The Halloween event's widget in the board's side strip: the current
/// character with its progress, the token counter where served orders'
/// tokens land, the countdown, and a Go button once the tokens pay for the
/// cheapest item left, which opens the main view. Made with the board; dies
/// with it. Shown by the manager while the event runs.
class HalloweenMiniView final : public engine::Behaviour {
public:
    struct CharacterObject {
        ComponentId id;
        engine::Weak<engine::GameObject> character;
    };

    engine::Weak<EventCurrencyBar> tokenBar;
    std::vector<CharacterObject> characterObjects;
    engine::Weak<engine::Text> heading;
    engine::Weak<engine::Text> progress;
    engine::Weak<RemainingTimerClock> timer;
    engine::Weak<engine::GameObject> goButton;
    engine::Weak<engine::GameObject> glowGO;
    engine::Weak<CoreLayoutElement> layoutElement;  // grows it in and out of the strip

    /// Counts down to endTime (then onTimeOver and a hide), shows the current
    /// character and its progress and applies the token count.
    void Activate(engine::DateTime endTime, std::function<void()> onTimeOver);
    void HideView();
    void OnValueChange(int value);
    void OnButtonClick();  // queues the main view

    /// Builds the widget, hidden, in the board's side strip.
    static HalloweenMiniView& Template(engine::RectTransform& sideStrip);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenMiniView>(*this);
    }

protected:
    void OnEnable() override;   // follows the token count
    void OnDisable() override;  // stops following it

private:
    void Listen(bool on);
    bool listening_ = false;
};

}  // namespace game
