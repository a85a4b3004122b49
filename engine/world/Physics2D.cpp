/*
 * Answers each query by testing the enabled colliders one by one, gathering the matches as
 * candidates and sorting them front first. Flat rays go through FlatRay and camera rays through
 * ThroughPlanes, while point tests put the object's z in place of a distance, so all of them share
 * one sort. The single-result queries do the same full gathering and take the front entry, so they
 * cost as much as their All versions and agree with them on the order.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/world/SortingGroup.h"

namespace engine {
namespace {

// Hits closer than this along the query count as being at the same place.
constexpr float kSameDistance = 1e-4f;

// A hit with its sort keys beside it. The sorting pair is looked up once per candidate, because
// finding it walks the object's parents and the sort compares each candidate many times. The raw
// pointer is meant to last no longer than the query.
struct Candidate {
    RaycastHit2D hit;
    Collider2D* collider = nullptr;
    std::pair<int, int> sorting;
};

Candidate MakeCandidate(Collider2D& collider, float distance, Vector2 point, Vector2 normal, float length) {
    Candidate c;
    c.collider = &collider;
    c.hit.collider = &collider;
    c.hit.distance = distance;
    c.hit.point = point;
    c.hit.normal = normal;
    // An endless query has no length to divide by and a point test passes 0, so both get fraction
    // 0. A hit at distance 2 on a query of length 8 gets 0.25.
    c.hit.fraction = std::isfinite(length) && length > 0.0f ? distance / length : 0.0f;
    c.sorting = SortingGroup::TopSortingOf(collider.gameObject());
    return c;
}

// Nearest first; at the same distance the one drawn on top, then the later made.
void SortFrontFirst(std::vector<Candidate>& candidates) {
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Distances within 0.0001 of each other fall through to the sorting keys, so rounding does
        // not decide between colliders in one plane: hits at 5 and 5.00005 are ordered by layer
        // and order first.
        if (std::fabs(a.hit.distance - b.hit.distance) > kSameDistance)
            return a.hit.distance < b.hit.distance;
        if (a.sorting != b.sorting) return a.sorting > b.sorting;
        return a.collider->creationIndex() > b.collider->creationIndex();
    });
}

std::vector<Candidate> FlatRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    std::vector<Candidate> found;
    // Unit length makes the hit distance a world distance, which the hit point below relies on. A
    // zero direction has no length to divide by and is passed on as zero.
    Vector2 unit = direction.SqrMagnitude() > 0.0f ? direction.Normalized() : Vector2::Zero();
    for (Collider2D* collider : Collider2D::AllEnabled()) {
        if (!mask.Contains(collider->layer())) continue;
        std::optional<Collider2D::RayHit> hit = collider->IntersectRay(origin, unit, distance);
        if (!hit.has_value()) continue;
        found.push_back(
            MakeCandidate(*collider, hit->distance, origin + unit * hit->distance, hit->normal, distance));
    }
    SortFrontFirst(found);
    return found;
}

std::vector<Candidate> ThroughPlanes(const Ray& ray, float distance, LayerMask mask) {
    std::vector<Candidate> found;
    if (std::fabs(ray.direction.z) < 1e-6f) return found;  // along the plane: it crosses no collider's plane
    for (Collider2D* collider : Collider2D::AllEnabled()) {
        if (!mask.Contains(collider->layer())) continue;
        // Solves origin.z + t * direction.z = plane z, which the test above keeps from dividing by
        // almost zero. A ray from z = -10 pointing along +z meets a collider at z = 0 at t = 10. A
        // negative t lies behind the origin.
        float t = (collider->transform().position().z - ray.origin.z) / ray.direction.z;
        if (t < 0.0f || t > distance) continue;
        Vector3 at = ray.GetPoint(t);
        if (!collider->OverlapPoint({at.x, at.y})) continue;
        // Crossing a plane gives no edge to take a normal from, so the ray's own x and y are
        // reversed instead. The result is not unit length, and is zero for a ray straight along z.
        found.push_back(
            MakeCandidate(*collider, t, {at.x, at.y}, {-ray.direction.x, -ray.direction.y}, distance));
    }
    SortFrontFirst(found);
    return found;
}

std::vector<Collider2D*> Colliders(const std::vector<Candidate>& candidates) {
    std::vector<Collider2D*> colliders;
    colliders.reserve(candidates.size());
    for (const Candidate& c : candidates)
        colliders.push_back(c.collider);
    return colliders;
}

std::vector<RaycastHit2D> Hits(const std::vector<Candidate>& candidates) {
    std::vector<RaycastHit2D> hits;
    hits.reserve(candidates.size());
    for (const Candidate& c : candidates)
        hits.push_back(c.hit);
    return hits;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
    std::vector<Candidate> found = FlatRay(origin, direction, distance, layerMask);
    return found.empty() ? RaycastHit2D{} : found.front().hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask) {
    return Hits(FlatRay(origin, direction, distance, layerMask));
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, LayerMask layerMask) {
    std::vector<Candidate> found = ThroughPlanes(ray, distance, layerMask);
    return found.empty() ? RaycastHit2D{} : found.front().hit;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           LayerMask layerMask) {
    return Hits(ThroughPlanes(ray, distance, layerMask));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

// The distance passed on is a z position, so it can be negative and serves for ordering. With no
// ray there is no normal, and the zero length leaves the fraction at 0.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask) {
    std::vector<Candidate> found;
    for (Collider2D* collider : Collider2D::AllEnabled()) {
        if (!layerMask.Contains(collider->layer()) || !collider->OverlapPoint(point)) continue;
        // Front first: the lowest z is nearest a camera looking along +z.
        found.push_back(
            MakeCandidate(*collider, collider->transform().position().z, point, Vector2::Zero(), 0.0f));
    }
    SortFrontFirst(found);
    return Colliders(found);
}

}  // namespace engine
