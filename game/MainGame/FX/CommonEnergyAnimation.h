#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// The pulse of a ready source's energy mark: it grows and fades by its
/// curves, rests, and pulses again for as long as its object is active.
/// Lives on the mark's object, set up by the item's template.
class CommonEnergyAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::SpriteRenderer> _energySprite;
    engine::AnimationCurve _scaleCurve;           // a blend from 0 to 1 of the mark's scale, not clamped
    engine::AnimationCurve _alphaCurve;           // the mark's opacity
    float _animationTime = 0.8f;                  // seconds per pulse
    float _delay = 0.6f;                          // seconds between pulses
    engine::Vector3 fullScale{1.0f, 1.0f, 1.0f};  // the mark's scale at curve value 1; set by the template

    /// Restarts the pulse loop; runs whenever the component is enabled.
    void PlayEnergyIdleAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CommonEnergyAnimation>(*this);
    }

protected:
    void OnEnable() override { PlayEnergyIdleAnimation(); }

private:
    engine::Routine Pulse();
};

}  // namespace game
