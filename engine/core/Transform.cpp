#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* parent = gameObject_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p != nullptr ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    localRotation_ = p != nullptr ? Quaternion::Inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 scale = lossyScale();
    Vector3 rotated = Quaternion::Inverse(rotation()) * (world - position());
    auto safe = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safe(rotated.x, scale.x), safe(rotated.y, scale.y), safe(rotated.z, scale.z)};
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 forward = target - position();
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
