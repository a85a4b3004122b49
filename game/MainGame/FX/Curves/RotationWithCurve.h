#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Flips a sand-glass: a half turn about z along the curve in `time`
/// seconds, a pause of `interval`, and the next half turn from where the last
/// one ended, endlessly while looping. Enabling it stands the glass upright
/// and starts at once, or after `delay` seconds when isDelayApplicable.
class RotationWithCurve final : public engine::Behaviour {
public:
    engine::Weak<engine::RectTransform> hourGlassRect;
    engine::AnimationCurve hourglassAnimationCurve =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool isLooping = true;
    bool isDelayApplicable = false;
    float delay = 0.0f;     // seconds
    float interval = 0.2f;  // seconds
    float time = 0.8f;      // seconds per half turn

    void startHourGlassAnimation();
    /// hourGlassRect from the component's own rectangle.
    void SetSprite();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RotationWithCurve>(*this);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine Turn(float wait);
    engine::RoutineHandle routine_;
};

}  // namespace game
