#pragma once
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit2D.h"

namespace engine {

/// Queries against the 2D colliders of the loaded scenes: rays in the plane,
/// rays from a camera through the plane (the board's picking), and point
/// tests. Only active, enabled colliders on active objects whose layer is in
/// the mask take part. When two are hit at the same place, the one drawn on
/// top wins: higher sorting layer, then order (of the SpriteRenderer on the
/// collider's object, or of its outermost SortingGroup), then the later
/// created. Main thread only; no state of its own.
class Physics2D final {
public:
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    /// The first collider a flat ray meets within distance; a collider holding
    /// the origin is met at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                LayerMask layerMask = kDefaultRaycastLayers);
    /// Every collider met, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                LayerMask layerMask = kDefaultRaycastLayers);
    /// The first collider a 3D ray (Camera::ScreenPointToRay) passes through:
    /// each collider is met where the ray crosses its plane (its object's z),
    /// within distance of the origin; nearest along the ray wins.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                           LayerMask layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                           LayerMask layerMask = kDefaultRaycastLayers);
    /// A collider holding the point (the front one: lowest z, then drawn on
    /// top); null when none. Valid for this call only.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
    /// Every collider holding the point, front first. Valid for this call only.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    LayerMask layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
