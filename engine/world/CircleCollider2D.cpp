/*
 * Tests points and rays against a circle whose centre and radius are worked out from the transform
 * on each call, so results follow the object without any cached state.
 */
#include "engine/world/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector2 CircleCollider2D::WorldCentre() const {
    Vector3 centre = transform().TransformPoint({offset.x, offset.y, 0.0f});
    return {centre.x, centre.y};
}

float CircleCollider2D::WorldRadius() const {
    Vector3 scale = transform().lossyScale();
    // Uneven scale keeps the shape a circle: radius 0.5 at scale (2, -3) gives 1.5.
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    float r = WorldRadius();
    // Comparing squares avoids a square root; the edge counts as inside.
    return (point - WorldCentre()).SqrMagnitude() <= r * r;
}

std::optional<Collider2D::RayHit> CircleCollider2D::IntersectRay(Vector2 origin, Vector2 direction,
                                                                 float maxDistance) const {
    Vector2 centre = WorldCentre();
    float r = WorldRadius();
    Vector2 toOrigin = origin - centre;
    // Solves the ray's quadratic with its leading factor left out, which holds only for a unit
    // direction. From (-3, 0) along (1, 0) towards a unit circle at the origin, c is 8, b is -3
    // and the discriminant 1, so t is 2.
    float c = toOrigin.SqrMagnitude() - r * r;
    if (c <= 0.0f) return RayHit{0.0f, -direction};
    float b = Vector2::Dot(toOrigin, direction);
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    Vector2 point = origin + direction * t;
    return RayHit{t, (point - centre) / r};
}

Bounds CircleCollider2D::bounds() const {
    Vector2 centre = WorldCentre();
    float r = WorldRadius();
    return Bounds({centre.x, centre.y, transform().position().z}, {2.0f * r, 2.0f * r, 0.0f});
}

}  // namespace engine
