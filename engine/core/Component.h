#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// A piece of behaviour or data attached to a GameObject, which owns it.
/// Components on inactive objects can still be called; they wake the first
/// time their object is active in the hierarchy.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) : Object() {}  // a copy belongs to no object until added
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// The number of its class in the ComponentRegistry, kUnlisted before it is added to an object.
    static constexpr int kUnlisted = -1;
    int RegistryKind() const { return kind_; }

    bool IsAwake() const { return awake_; }
    bool IsBeingDestroyed() const { return destroying_; }

    /// A copy of this component with its current values, for Instantiate of a
    /// live object. Components that cannot be copied return nothing and are
    /// left out of the copy.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// True for a UI canvas: what lies under it is drawn by the canvas, not the world.
    virtual bool IsCanvas() const { return false; }

protected:
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;
    GameObject* gameObject_ = nullptr;
    int kind_ = kUnlisted;  // set by the registry
    std::size_t slot_ = 0;  // its place in its class's list
    bool awake_ = false;
    bool destroying_ = false;
};

/// Full class name of a component as text, e.g. "game::LanternManager".
std::string TypeNameOf(const Component& component);
/// The name without its namespaces, e.g. "LanternManager".
std::string ShortTypeNameOf(const Component& component);

}  // namespace engine
