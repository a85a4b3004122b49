#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// Swings its object about z without end, around the pose it has when
/// switched on: from +maxRotation to −maxRotation (or back, with inverse)
/// along the curve, one swing every `speed` seconds. A decoration of story
/// content.
class RotateWithCurve final : public engine::Behaviour {
public:
    float maxRotation = 15.0f;  // degrees each side
    float speed = 1.0f;         // seconds of one swing
    bool inverse = false;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 startRotation, endRotation;  // Euler degrees; computed when enabled

protected:
    void OnEnable() override;

private:
    engine::Routine Swing();
};

}  // namespace game
