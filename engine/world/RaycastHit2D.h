#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/world/Collider2D.h"

namespace engine {

/// What a 2D ray or point query found: the collider, where and how far. An
/// empty result (no collider) reads false. A plain value; the collider is
/// held weakly, so a result kept past a destroy reads as empty.
struct RaycastHit2D {
    Weak<Collider2D> collider;
    Vector2 point;          // world x, y of the hit
    Vector2 normal;         // outward at the hit; against the ray when it started inside
    float distance = 0.0f;  // along the ray, world units
    float fraction = 0.0f;  // distance over the query's length; 0 for an endless query

    explicit operator bool() const { return collider.Get() != nullptr; }
    /// The transform of the collider's object; null for an empty result.
    Transform* transform() const {
        Collider2D* hit = collider.Get();
        return hit != nullptr ? &hit->transform() : nullptr;
    }
    GameObject* gameObject() const {
        Collider2D* hit = collider.Get();
        return hit != nullptr ? &hit->gameObject() : nullptr;
    }
};

}  // namespace engine
