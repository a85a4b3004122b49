#pragma once
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace game {

/// A cubic Bézier curve's point and first derivative, t clamped to 0..1:
/// what the story's splines are made of.
struct Bezier final {
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                    engine::Vector3 p3, float t) {
        return engine::Bezier::Cubic(p0, p1, p2, p3, engine::Clamp01(t));
    }
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float t) {
        return engine::Bezier::CubicTangent(p0, p1, p2, p3, engine::Clamp01(t));
    }
};

}  // namespace game
