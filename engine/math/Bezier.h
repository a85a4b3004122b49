#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// Points and tangents on quadratic and cubic Bézier curves, for flight paths
/// of rewards and items. t is not clamped: 0 is the first point, 1 the last,
/// and eased t that overshoots runs on along the curve's polynomial.
/// Works on Vector2 and Vector3 (all points of one call of the same type).
struct Bezier final {
    template <typename V>
    static constexpr V Quadratic(V p0, V p1, V p2, float t) {
        float u = 1.0f - t;
        return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
    }

    template <typename V>
    static constexpr V Cubic(V p0, V p1, V p2, V p3, float t) {
        float u = 1.0f - t;
        return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
    }

    /// Derivative with respect to t: the direction of travel.
    template <typename V>
    static constexpr V QuadraticTangent(V p0, V p1, V p2, float t) {
        return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
    }

    template <typename V>
    static constexpr V CubicTangent(V p0, V p1, V p2, V p3, float t) {
        float u = 1.0f - t;
        return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
    }
};

}  // namespace engine
