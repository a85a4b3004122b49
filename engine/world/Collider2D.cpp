/*
 * Holds what the collider shapes share: a list of weak handles to enabled colliders, a creation
 * number for ordering, and the object's turn in the plane. Enabling appends to the list, disabling
 * removes, and AllEnabled filters and sorts it into a fresh vector.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/world/CreationOrder.h"

namespace engine {
namespace {

std::vector<Weak<Collider2D>>& Enabled() {
    static std::vector<Weak<Collider2D>> colliders;
    return colliders;
}

}  // namespace

Collider2D::Collider2D() : creation_(CreationOrder::Next()) {}

// A copy draws its own creation number, so it sorts separately from its source.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset), creation_(CreationOrder::Next()) {}

int Collider2D::layer() const {
    return gameObject().layer;
}

Vector2 Collider2D::WorldAxisX() const {
    Vector3 right = transform().rotation() * Vector3::Right();
    // A tilt out of the plane shortens the projected axis, so it is scaled back to unit length:
    // (0.5, 0) becomes (1, 0).
    float length = std::sqrt(right.x * right.x + right.y * right.y);
    if (length < 1e-6f) return {1.0f, 0.0f};  // turned edge-on: treat as unturned
    return {right.x / length, right.y / length};
}

std::vector<Collider2D*> Collider2D::AllEnabled() {
    std::vector<Weak<Collider2D>>& enabled = Enabled();
    // Must precede the loop, which dereferences each handle unchecked.
    std::erase_if(enabled, [](const Weak<Collider2D>& weak) { return weak.Get() == nullptr; });
    std::vector<Collider2D*> colliders;
    colliders.reserve(enabled.size());
    for (const Weak<Collider2D>& weak : enabled) {
        if (weak.Get()->isActiveAndEnabled()) colliders.push_back(weak.Get());
    }
    // Re-enabling moves a collider to the list's end; sorting restores creation order.
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creation_ < b->creation_; });
    return colliders;
}

void Collider2D::OnEnable() {
    Enabled().emplace_back(this);
}

void Collider2D::OnDisable() {
    std::erase_if(Enabled(),
                  [this](const Weak<Collider2D>& weak) { return weak.Get() == nullptr || weak.Is(this); });
}

}  // namespace engine
