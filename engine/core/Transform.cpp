/*
 * Keeps local position, rotation and scale, and composes world values from them on demand. Setters
 * store a local value and mark this transform and those below it stale; world getters call
 * RefreshWorld, which first refreshes the parent chain. World setters convert their argument into
 * the parent's space and go through the local setters, so the marking happens in one place. The
 * hierarchy itself belongs to GameObject, to which the parent, child and sibling methods forward.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* parent = gameObject_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    // A stale transform has only stale ones below it: the walk stops there.
    if (worldStale_) return;
    // Set before the walk goes down, so the rule that stale transforms have only stale ones below
    // holds for the whole subtree once it ends.
    worldStale_ = true;
    for (int i = 0; i < gameObject_->childCount(); ++i) {
        if (GameObject* child = gameObject_->GetChild(i)) child->transform().MarkWorldStale();
    }
}

void Transform::RefreshWorld() const {
    if (!worldStale_) return;
    const Transform* p = parent();
    if (p == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        // The parent must be current before its kept values are read below. This also keeps the
        // stale rule: a transform becomes fresh only after everything above it is fresh. With a
        // parent at x = 10, scale 2 and no rotation, a local x of 1 gives 10 + 2 * 1 = 12.
        p->RefreshWorld();
        // The same operations, in the same order, as composing through the
        // parents on every read: the kept values are bit for bit the same.
        worldPosition_ =
            p->worldPosition_ + p->worldRotation_ * Vector3::Scale(p->worldScale_, localPosition_);
        worldRotation_ = p->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
    }
    worldStale_ = false;
}

Vector3 Transform::position() const {
    RefreshWorld();
    return worldPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    RefreshWorld();
    return worldRotation_;
}

// Since world = parent * local, the local rotation is the parent's inverse times the world one.
// The inverse has to stand on the left, as quaternion products do not commute.
void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    SetLocalRotation(p != nullptr ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    RefreshWorld();
    return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, then rotation, then scale. With the position at
// x = 10 and scale 2, a world x of 12 gives (12 - 10) / 2 = 1. An axis scaled to 0 cannot be
// inverted and gives 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 scale = lossyScale();
    Vector3 rotated = Quaternion::Inverse(rotation()) * (world - position());
    auto safe = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safe(rotated.x, scale.x), safe(rotated.y, scale.y), safe(rotated.z, scale.z)};
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 forward = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it is.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

int Transform::GetSiblingIndex() const {
    return gameObject_->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject_->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    gameObject_->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    gameObject_->SetAsLastSibling();
}
int Transform::childCount() const {
    return gameObject_->childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject_->GetChild(index);
    return child != nullptr ? &child->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject_->SetParent(parent != nullptr ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace engine
