#pragma once
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

/// An axis-aligned box in world space: what a renderer or a collider covers.
/// A plain value.
struct Bounds {
    Vector3 center;
    Vector3 size;  // full edge lengths, never negative

    Bounds() = default;
    Bounds(Vector3 centre, Vector3 edges) : center(centre), size(edges) {}

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    /// Inside or on the edge; z is compared too, so give points at the box's depth.
    bool Contains(Vector3 point) const {
        Vector3 lo = min();
        Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    bool Intersects(const Bounds& other) const {
        Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    /// Grows the box to take in a point.
    void Encapsulate(Vector3 point) {
        Vector3 lo = Vector3::Min(min(), point);
        Vector3 hi = Vector3::Max(max(), point);
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }
};

}  // namespace engine
