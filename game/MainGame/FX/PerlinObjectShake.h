#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// Wobbles an object's turn with smooth noise, cycle after cycle, the
/// swing shaped by a curve over each cycle. On any object; the shake stops
/// when that object is switched off.
class PerlinObjectShake final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> target;  // what turns; this object when empty
    engine::AnimationCurve kickCurve = engine::AnimationCurve::Constant(0, 1, 1);  // swing by cycle progress
    float floatSpeed = 1.0f;                                                       // noise travel per second
    float rotationRange = 30.0f;                                                   // degrees at full swing
    bool animateOnEnable = false;                                                  // shake from every enable
    float animationTime = 1.0f;                                                    // seconds per cycle; > 0
    float _time = 0.0f;  // where in the noise the shake is

    /// A fresh place in the noise, and the shake starts over.
    void Shake();
    /// A fresh place in the noise only.
    void SetTime();
    bool IsShaking() const { return _shakeRoutine.Running(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PerlinObjectShake>(*this);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine Cycles();
    engine::RoutineHandle _shakeRoutine;  // the running cycles, or none
};

}  // namespace game
