#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// Sweeps an object's angle about z between two angles: one cycle is
/// `rotationCount` sweeps along the curve, then the object turns back to its
/// starting angles, pauses `interval` and, when looping, cycles again.
class RotateCurve final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> spriteObject;  // none: the component's own object
    float time = 1.0f;                              // seconds per sweep
    float interval = 0.0f;
    int startAngle = 0;
    int endAngle = 0;
    int rotationCount = 1;
    bool isLooping = false;
    bool isPlayOnEnable = false;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 objectAngle;  // the object's angles when the component starts

    void StartAnimation();
    /// Stops the sweep in the handle: a running cycle starts its next sweep.
    void StopAnimation();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RotateCurve>(*this); }

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Cycle();
    engine::Routine Sweep();
    engine::RoutineHandle routine_;
};

}  // namespace game
