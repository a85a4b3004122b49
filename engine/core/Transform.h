#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a GameObject, local to its parent. World
/// values are composed through the parents (scale composes per axis, as a
/// lossy scale) and kept until this transform or one above it changes, so a
/// frame that reads them many times walks the chain once. A change marks the
/// transform and everything below it stale.
class Transform final {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }  // in world space
    /// Turns about a world axis through the object's own position.
    void Rotate(Vector3 axis, float degrees) {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    /// Turns the forward axis towards a world point.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());

    // Sibling order, forwarded to the object.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    int childCount() const;
    Transform* GetChild(int index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    /// The kept world values of this transform and all below it are stale:
    /// its parent changed (the object moved to another parent).
    void MarkWorldStale();

private:
    // Composes the world values from the parent's, when stale.
    void RefreshWorld() const;

    GameObject* gameObject_;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    // The world values as last composed; worldStale_ set means they must be
    // composed again. A stale transform has only stale transforms below it.
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    mutable Vector3 worldScale_ = Vector3::One();
    mutable bool worldStale_ = true;
};

}  // namespace engine
