#pragma once
#include <memory>

#include "engine/world/Collider2D.h"

namespace engine {

/// A circle collider about the offset; its radius grows with the larger of
/// the object's x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // local units

    Vector2 WorldCentre() const;
    float WorldRadius() const;

    bool OverlapPoint(Vector2 point) const override;
    std::optional<RayHit> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const override;
    Bounds bounds() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
};

}  // namespace engine
