#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// Sends a copy of an object along an arc from a start point to a target,
/// scaling it (and turning it toward the target with isLookAt) on the way,
/// then bounces the target's scale. The arc's middle rises `uppermid` above
/// the target for an upward move, or dips uppermid − 1 below it. Copies are
/// children of instantiateParent (this object when unset); switching this
/// component off destroys the copies in flight and their moves end unfinished.
class ObjectMoveAnimation final : public engine::Behaviour {
public:
    bool isLookAt = false;
    engine::Weak<engine::GameObject> objectToAnimate;  // the original that is copied
    engine::Weak<engine::GameObject> startPoss;
    engine::Weak<engine::GameObject> instantiateParent;
    float time = 0.6f;  // seconds per move
    engine::Vector3 startSize = engine::Vector3::One(), endSize = engine::Vector3::One();
    engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool useOnPlaceAnimation = false;
    float speedOnPlace = 0.2f;  // seconds of the bounce
    engine::Vector3 startSizeOnPlace = engine::Vector3::One(), endSizeOnPlace = engine::Vector3::One();
    engine::AnimationCurve scaleCurveOnPlace = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<engine::Weak<engine::GameObject>> cloneObject;  // copies in flight
    float uppermid = 5.0f;                                      // world units

    /// One move of a new copy to the target; stepComplete when it lands.
    void Animate(engine::GameObject& target, bool upward, std::function<void()> stepComplete = {});

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ObjectMoveAnimation>(*this);
    }

protected:
    void OnDisable() override;

private:
    engine::Routine Move(engine::Weak<engine::GameObject> copy, engine::Weak<engine::GameObject> target,
                         bool upward, std::function<void()> stepComplete);
    engine::Routine Bounce(engine::Weak<engine::GameObject> target);
};

}  // namespace game
