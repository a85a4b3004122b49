#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// The two-item hint: both items nudge toward each other with a sound, then
/// rest two seconds, again and again until stopped; stopping puts them back
/// where they stood. On the merge hint's object, driven by TwoMergableItemFinder.
class TwoItemMergeIndicatAnimation final : public engine::Behaviour {
public:
    float _amount = 0.12f;          // world units each item moves toward the other
    float _speed = 2.0f;            // progress per second
    engine::AnimationCurve _curve;  // progress by time, clamped to 0..1 when applied

    void PlayIndication(engine::Transform& item1Transform, engine::Transform& item2Transform);
    void StopIndication();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TwoItemMergeIndicatAnimation>(*this);
    }

private:
    engine::Routine Cycle();

    engine::Weak<engine::GameObject> _item1Transform, _item2Transform;
    engine::Vector3 _item1DefaultPosition, _item2DefaultPosition;
};

}  // namespace game
