#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

/// The looping highlight of an order card that can be served: its glow grows
/// in, turns and pulses, and its serve button bounces at intervals. Lives on
/// the card's glow object, set up by the card template; runs while that object
/// is active (the card shows it while the order is ready).
class OrderCompleteHighLightAnimation final : public engine::Behaviour {
public:
    float _speed = 1.0f;  // glow pulses per second
    engine::Weak<engine::Image> _glowImage;
    float _startValue = 0.4f, _endvalue = 1.0f;  // glow opacity range
    float _rotationSpeed = 45.0f;                // degrees per second
    engine::Weak<engine::Button> _goButton;
    float _goButtonAnimationSpeed = 3.0f;  // bounces per second
    float _goButtonDelay = 1.5f;           // seconds between bounces
    float _scaleSpeed = 3.0f;              // glow grow rate, per second
    engine::AnimationCurve _glowCurve, _goButtonScaleCurve, _glowScaleCurve;

    /// Restarts the highlight loop.
    void OnOrderComplete();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OrderCompleteHighLightAnimation>(*this);
    }

protected:
    void OnEnable() override { OnOrderComplete(); }

private:
    engine::Routine GlowGrow();
    engine::Routine ButtonTimer();
    engine::Routine Bounce();
    engine::Routine Turning();
    engine::Routine Pulse();

    engine::RoutineHandle bounce_;
    engine::Vector3 buttonScale_{1.0f, 1.0f, 1.0f};  // the button's scale before any bounce
    bool buttonScaleKnown_ = false;
};

}  // namespace game
