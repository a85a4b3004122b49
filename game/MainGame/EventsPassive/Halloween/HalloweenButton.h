#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The Halloween event's button in the home's live-events column: the
/// countdown to the phase's end (the start, the end, or the extension
/// offer's end) and a tap that opens the phase's popup, both set by the
/// manager. Tokens earned away from the board fly to it. Hidden until the
/// event shows; on its object under the home panel, for as long as the panel.
class HalloweenButton final : public BaseHomeButton {
public:
    engine::Weak<RemainingTimerClock> _timer;  // set by the template
    std::function<void()> onButtonClick;       // set by the manager

    /// Keeps the click action, counts down to endTime (then endAction) and shows the button.
    void SetButton(std::function<void()> onClick, engine::DateTime endTime, std::function<void()> endAction);
    void OnButtonClick() override;

    /// Builds the button, hidden, under parent (the home's live-events column).
    static HalloweenButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenButton>(*this);
    }
};

}  // namespace game
