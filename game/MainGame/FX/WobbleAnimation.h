#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// The wobble of a pressed item and the one that ends a flight: a scale
/// curve on the item's rest scale with a punch turn about z. One wobble per
/// object at a time; a request during a wobble is dropped, its action too.
/// Lives on the board's animation object, reached through CoreAnimationManager.
class WobbleAnimation final : public engine::Behaviour {
public:
    float _speed = 4.0f;                    // progress per second; the punch lasts 1 / _speed
    engine::AnimationCurve _wabbleCurve;    // tap wobble: factor on the rest scale
    engine::AnimationCurve _wabbleCurve2;   // after-flight wobble
    engine::AnimationCurve _rotationCurve;  // easing of the punch turn
    float _zRotation = 0.0f;                // read by neither wobble
    engine::Vector3 lastAnimatedItemScale;

    /// The tap wobble; action (may be empty) runs at once when the wobble starts.
    void PlayWobbleAnimation(engine::Transform& objectTransform, std::function<void()> action);
    void PlayWobbleUIAnimation(engine::Transform& uiTransform, std::function<void()> action);
    void PlayAfterMoveWobbleAnimation(engine::Transform& objectTransform);
    void SetLastAnimatedItemScale(engine::Transform& itemTransform);
    bool IsWobbling(const engine::GameObject& object) const;

    /// The scale a wobble or flight comes back to: a board item's fit to its
    /// cell, else the object's own local scale.
    static engine::Vector3 RestScaleOf(const engine::Transform& transform);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<WobbleAnimation>(*this);
    }

private:
    bool Begin(engine::Transform& objectTransform);
    engine::Routine Wobble(engine::Weak<engine::GameObject> target, const engine::AnimationCurve* curve,
                           bool resetTurn);

    std::vector<engine::Weak<engine::GameObject>> animatedItemTransformList;  // now wobbling
    engine::RoutineHandle lastWobble_;
};

}  // namespace game
