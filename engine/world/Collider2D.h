#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/world/Bounds.h"

namespace engine {

/// A 2D shape on an object for ray hits and point tests (Physics2D): it lies
/// in the plane z = the object's z, placed by the transform (position, turn
/// about z, lossy scale). It is hit only while active and enabled, on the
/// layer of its object. Triggers are hit too. Derived classes give the shape.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;  // kept for the game's own checks; rays hit triggers as well
    Vector2 offset;          // local units from the object's position

    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override = default;

    int layer() const;  // the object's layer (GameObject::layer)

    /// The shape contains the world point (x, y) (z is not looked at).
    virtual bool OverlapPoint(Vector2 point) const = 0;
    /// Where a flat ray from origin along a unit direction first meets the shape,
    /// within maxDistance: the distance along it and the outward normal there.
    /// A ray starting inside meets it at distance 0, normal against the ray.
    struct RayHit {
        float distance = 0.0f;
        Vector2 normal;
    };
    virtual std::optional<RayHit> IntersectRay(Vector2 origin, Vector2 direction,
                                               float maxDistance) const = 0;
    virtual Bounds bounds() const = 0;

    std::uint64_t creationIndex() const { return creation_; }

    /// Active, enabled colliders now, in creation order; for Physics2D.
    static std::vector<Collider2D*> AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The turn of the object about z as a unit vector (cos, sin).
    Vector2 WorldAxisX() const;

private:
    std::uint64_t creation_ = 0;
};

}  // namespace engine
