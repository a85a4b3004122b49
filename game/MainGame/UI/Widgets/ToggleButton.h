#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

/// An on/off button drawn as two objects: the off object lies over the on
/// object and is shown exactly while the state is off. The screen binds its
/// button's click to OnClick and hears the new state through SetOnClickAction.
/// On the button's object.
class ToggleButton final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> onButton;   // under the off object; never switched here
    engine::Weak<engine::GameObject> offButton;  // shown while off
    bool currentState = false;

    bool CurrentState() const { return currentState; }
    /// Stores the state and shows the off object exactly when it is off.
    void SetButton(bool isEnable);
    /// Flip the state (and its look) without sound or callback.
    void ToggleState();
    void SetToggle();
    void SetOnClickAction(std::function<void(bool)> onClick) { _onClick = std::move(onClick); }
    /// Flips the state, plays the click sound and calls the click action with the new state.
    void OnClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ToggleButton>(*this);
    }

private:
    std::function<void(bool)> _onClick;  // the new state; may be empty
};

}  // namespace game
