#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"

namespace engine {

class Scene;
class World;

/// A node of a scene: a name, an own active flag, a transform, components and
/// children, all owned by it. Roots are owned by their scene. Create objects
/// with GameObject::Create or Instantiate, remove them with Destroy.
class GameObject final : public Object {
public:
    /// A new active object under parent, or a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// A new root of the given scene.
    static GameObject& CreateInScene(std::string name, Scene& scene);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer = 0;    // for world ray hits and their masks
    std::string tag;  // free text

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation wakes and enables the components at once, inside this call.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    std::vector<GameObject*> Children() const;
    /// A descendant by a path of names separated by '/', e.g. "Panel/Button".
    GameObject* Find(std::string_view path) const;
    /// "Root/Child/Name" from the scene root.
    std::string Path() const;

    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject& ancestor) const;  // true for itself too

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// Adds a component made elsewhere (a copy, for instance).
    Component& AddComponentObject(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Calls visit(T&) for each live T on this object in order, with no list
    /// made: for code that runs over many objects every frame.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;
    /// This object first, then the children depth first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool IsBeingDestroyed() const { return destroying_; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    GameObject(std::string name);

    /// Appends what GetComponentsInChildren finds, without a list per level.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;
    void RefreshActiveInHierarchy(bool parentActive);
    void Activate();    // wakes and enables what is not yet, then the children
    void Deactivate();  // disables what is enabled, then the children
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

/// A template that builds an object tree: the prefab stand-in. The built root
/// takes the template's name exactly. Components wake after the whole tree is
/// built, so a builder may wire them to each other first.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

GameObject& Instantiate(const Template& prefab, GameObject* parent = nullptr);
GameObject& Instantiate(const Template& prefab, Vector3 position, GameObject* parent = nullptr);
/// A copy of a live object and its children with their current look: names,
/// active flags, transforms and every component that can Clone itself.
/// References inside the copied components keep pointing at the originals.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

/// Destroys at the end of the frame; until then the object still works.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Destroys now: the destroy hooks run inside this call.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

// ---- templates ----

namespace detail {
void AfterComponentAdded(GameObject& object, Component& component);

/// component as a T, or null. Whether a class of component is a T, and where
/// the T sits inside it, is worked out once per class with dynamic_cast and
/// then looked up by the class's number in the ComponentRegistry: a failing
/// dynamic_cast compares type names all the way up the hierarchy, and lookups
/// run many times a frame.
template <class T>
T* CastComponent(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        const int kind = component->RegistryKind();
        if (kind == Component::kUnlisted) return dynamic_cast<T*>(component);  // on no object yet
        std::ptrdiff_t offset = KindOffset<T>(component, kind);
        return offset == kNotA ? nullptr : AtOffset<T>(component, offset);
    }
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentRegistry::Add(ref);
    detail::AfterComponentAdded(*this, ref);
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const std::unique_ptr<Component>& component : components_) {
        if (component->destroying_) continue;
        if (T* found = detail::CastComponent<T>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const std::unique_ptr<Component>& component : components_) {
        if (component->destroying_) continue;
        if (T* t = detail::CastComponent<T>(component.get())) found.push_back(t);
    }
    return found;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    // By index: a visit may add a component.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (component->destroying_) continue;
        if (T* t = detail::CastComponent<T>(component)) visit(*t);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const std::unique_ptr<GameObject>& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const std::unique_ptr<Component>& component : components_) {
        if (component->destroying_) continue;
        if (T* t = detail::CastComponent<T>(component.get())) found.push_back(t);
    }
    for (const std::unique_ptr<GameObject>& child : children_)
        child->CollectInChildren(found, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

/// Exact-class test, as opposed to dynamic_cast's is-a.
template <class T>
bool IsExactly(const Component& component) {
    return typeid(component) == typeid(T);
}

}  // namespace engine
