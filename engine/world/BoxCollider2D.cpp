/*
 * Tests points and rays against a turned rectangle by moving them into the rectangle's own axes,
 * where it becomes an upright box about the origin. WorldBox derives the centre, axis and half
 * extents from the transform on each call, so nothing is cached and a moved object needs no
 * update. Ray normals are turned back to world axes before they are returned.
 */
#include "engine/world/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// A world direction in the box's own axes.
Vector2 ToLocalDirection(const BoxCollider2D::Box& box, Vector2 world) {
    // Two dot products, with the box's y axis taken as axisX turned a quarter left, (-y, x). With
    // axisX (0, 1), world (0, 1) becomes local (1, 0).
    return {world.x * box.axisX.x + world.y * box.axisX.y, -world.x * box.axisX.y + world.y * box.axisX.x};
}

Vector2 ToLocal(const BoxCollider2D::Box& box, Vector2 world) {
    return ToLocalDirection(box, world - box.centre);
}

Vector2 ToWorldDirection(const BoxCollider2D::Box& box, Vector2 local) {
    return {local.x * box.axisX.x - local.y * box.axisX.y, local.x * box.axisX.y + local.y * box.axisX.x};
}

}  // namespace

BoxCollider2D::Box BoxCollider2D::WorldBox() const {
    const Transform& t = transform();
    Vector3 centre = t.TransformPoint({offset.x, offset.y, 0.0f});
    Vector3 scale = t.lossyScale();
    Box box;
    box.centre = {centre.x, centre.y};
    box.axisX = WorldAxisX();
    // A mirrored object has a negative scale; without fabs its half extents would be negative and
    // the containment tests would fail. Size 2 at scale -3 gives 3.
    box.halfSize = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    return box;
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    Box box = WorldBox();
    Vector2 local = ToLocal(box, point);
    return std::fabs(local.x) <= box.halfSize.x && std::fabs(local.y) <= box.halfSize.y;
}

std::optional<Collider2D::RayHit> BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction,
                                                              float maxDistance) const {
    Box box = WorldBox();
    Vector2 o = ToLocal(box, origin);
    Vector2 d = ToLocalDirection(box, direction);
    if (std::fabs(o.x) <= box.halfSize.x && std::fabs(o.y) <= box.halfSize.y) {
        return RayHit{0.0f, -direction};
    }
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    float enter = 0.0f;
    // Starting at maxDistance makes a box beyond reach fail the enter > exit test below.
    float exit = maxDistance;
    Vector2 normal;
    const float origins[2] = {o.x, o.y};
    const float directions[2] = {d.x, d.y};
    const float halves[2] = {box.halfSize.x, box.halfSize.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these faces never crosses them, so it misses or this axis sets no
        // limit; this also avoids dividing by almost zero.
        if (std::fabs(directions[axis]) < 1e-9f) {
            if (std::fabs(origins[axis]) > halves[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-halves[axis] - origins[axis]) / directions[axis];
        float t2 = (halves[axis] - origins[axis]) / directions[axis];
        float sign = -1.0f;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The latest entry decides the face. With half width 1, origin x -3 and direction x 1, t1
        // is 2 and t2 is 4, so the normal is (-1, 0).
        if (t1 > enter) {
            enter = t1;
            normal = axis == 0 ? Vector2{sign, 0.0f} : Vector2{0.0f, sign};
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    return RayHit{enter, ToWorldDirection(box, normal)};
}

Bounds BoxCollider2D::bounds() const {
    Box box = WorldBox();
    // Each half extent of the upright box sums both edges' projections: a box with halves of 1
    // turned 45 degrees gives about 1.414.
    float ex = std::fabs(box.axisX.x) * box.halfSize.x + std::fabs(box.axisX.y) * box.halfSize.y;
    float ey = std::fabs(box.axisX.y) * box.halfSize.x + std::fabs(box.axisX.x) * box.halfSize.y;
    float z = transform().position().z;
    return Bounds({box.centre.x, box.centre.y, z}, {2.0f * ex, 2.0f * ey, 0.0f});
}

}  // namespace engine
