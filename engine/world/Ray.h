#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// A half-line in world space: where it starts and which way it points.
/// The direction is kept at unit length, so distances along it are world units.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
