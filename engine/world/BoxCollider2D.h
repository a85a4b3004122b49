#pragma once
#include <memory>

#include "engine/world/Collider2D.h"

namespace engine {

/// A rectangle collider: size in local units about the offset, turned and
/// scaled with its object (cells, items, slots).
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};  // local units

    /// The rectangle in the world: its centre, unit x axis and half extents.
    struct Box {
        Vector2 centre;
        Vector2 axisX{1.0f, 0.0f};
        Vector2 halfSize;
    };
    Box WorldBox() const;

    bool OverlapPoint(Vector2 point) const override;
    std::optional<RayHit> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const override;
    Bounds bounds() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
};

}  // namespace engine
