#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game::CoreGame {

/// Scales an object along its curves over `time` seconds, pauses `interval`
/// seconds, and loops or calls back. A looping sweep never calls its
/// callback; a single one calls it after the pause. The reverse sweep reads
/// the curves backwards and never loops (a panel shrinking before it closes).
/// Lives on the object it scales unless SpriteObject names another.
class ScaleWithCurve final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> SpriteObject;  // none: the component's own object
    float time = 1.0f;                              // seconds per sweep
    float interval = 0.0f;                          // seconds of pause after a sweep
    bool isLooping = false;
    bool isPlayOnEnable = false;
    bool canScaleZ = false;
    engine::AnimationCurve scaleCurveX = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurveY = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurveZ = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::Vector3 scale = engine::Vector3::One();  // what is written; the object's scale when made

    void StartAnimation(std::function<void()> onAnimationComplete);
    void StartReverseAnimation(std::function<void()> onAnimationComplete);
    /// Stops the sweep where it is.
    void StopAnimation();
    void SetSprite();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScaleWithCurve>(*this);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Sweep(bool reverse, std::function<void()> onAnimationComplete);
    void Apply(float t);
    engine::RoutineHandle routine_;
};

}  // namespace game::CoreGame
