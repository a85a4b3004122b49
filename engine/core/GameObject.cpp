/*
 * Builds and rearranges the object tree and keeps the waking and enabling of components in step
 * with it. A parent or a scene owns each object, while parent_, scene_ and activeInHierarchy_ are
 * derived links that have to be refreshed when the tree changes. A change of activity first
 * updates the flags of the whole subtree and then runs Activate or Deactivate, so hooks see the
 * final flags. While the World is deferring, new or activated objects are noted with it instead of
 * being woken at once.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

World& TheWorld() {
    World* world = World::Current();
    if (world == nullptr) throw std::logic_error("no engine world: create an engine::World first");
    return *world;
}

// Wakes and enables one component of an object that is active in the hierarchy.
void WakeComponent(Component& component, bool& awake, World& world);

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// After this body, members are freed in reverse order of declaration: the children first, then
// this object's components, while its transform still exists.
GameObject::~GameObject() {
    // Children and components go with their owner; their lives end first so a
    // weak handle to any of them reads as none during the teardown.
    for (std::unique_ptr<Component>& component : components_)
        component->destroying_ = true;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent != nullptr) {
        auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        GameObject& ref = *object;
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        // A new object has its own flag set, so its activity in the hierarchy equals its parent's.
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
        if (TheWorld().Deferring()) TheWorld().NoteDeferred(ref);
        return ref;
    }
    Scene* scene = SceneManager::GetActiveScene();
    // With no active scene the object becomes a root of the World's DontDestroyScene, so a root
    // still has a scene.
    if (scene == nullptr) scene = &TheWorld().DontDestroyScene();
    return CreateInScene(std::move(name), *scene);
}

GameObject& GameObject::CreateInScene(std::string name, Scene& scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *object;
    ref.scene_ = &scene;
    scene.roots_.push_back(std::move(object));
    if (TheWorld().Deferring()) TheWorld().NoteDeferred(ref);
    return ref;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const std::unique_ptr<GameObject>& child : children_)
        list.push_back(child.get());
    return list;
}

// For "Panel/Button" the first pass steps to the child Panel and leaves "Button" for the second.
// The first live child with a matching name wins, without trying a later namesake if the rest of
// the path fails. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        std::size_t cut = path.find('/');
        std::string_view part = path.substr(0, cut);
        const GameObject* next = nullptr;
        for (const std::unique_ptr<GameObject>& child : current->children_) {
            if (child->name_ == part && !child->destroying_) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    return parent_ != nullptr ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

// A root needs its scene_ set here, since the scene's list holds it.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

int GameObject::GetSiblingIndex() const {
    std::vector<std::unique_ptr<GameObject>>& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>& siblings = Siblings();
    int from = GetSiblingIndex();
    if (from < 0) return;
    int last = static_cast<int>(siblings.size()) - 1;
    int to = std::clamp(index, 0, last);
    if (from == to) return;
    // In A, B, C, D, moving A to 2 first leaves B, C, D and then inserts at 2, giving B, C, A, D.
    // The target is therefore the final index and needs no correction for the removal.
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

// A null parent makes the object a root of the scene it is already in. Without worldPositionStays
// the local transform is kept, so the object may move in the world.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent != nullptr || scene_ != nullptr)) return;
    // IsChildOf is true for the object itself, so this also refuses making it its own parent;
    // either case would form an ownership cycle.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    // Read while the old parent is still linked, because world values depend on the parent chain.
    Vector3 worldPosition = transform_.position();
    Quaternion worldRotation = transform_.rotation();
    Vector3 worldScale = transform_.lossyScale();

    // Siblings() follows parent_, so the old list must be fetched before parent_ changes. Holding
    // the object in self keeps it alive between the two lists.
    std::vector<std::unique_ptr<GameObject>>& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    bool wasActive = activeInHierarchy_;
    parent_ = newParent;
    transform_.MarkWorldStale();
    Scene* scene = newParent != nullptr ? newParent->scene_ : scene_;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    std::function<void(GameObject&)> setScene = [&](GameObject& object) {
        object.scene_ = scene;
        for (std::unique_ptr<GameObject>& child : object.children_)
            setScene(*child);
    };
    setScene(*this);

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        Vector3 parentScale = newParent != nullptr ? newParent->transform_.lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. On an axis where the
        // parent's scale is 0 no local value can restore it, so the world value is used as it is.
        auto safe = [](float v, float s) { return s != 0.0f ? v / s : v; };
        transform_.SetLocalScale({safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                                  safe(worldScale.z, parentScale.z)});
    }

    RefreshActiveInHierarchy(newParent == nullptr || newParent->activeInHierarchy_);
    // Hooks run only if the move changed the activity in the hierarchy, and only after the links,
    // transform and flags are all settled.
    if (wasActive && !activeInHierarchy_) Deactivate();
    if (!wasActive && activeInHierarchy_) Activate();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
    // Under an inactive parent only the object's own flag changes; it takes effect once the parent
    // becomes active.
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_) {
        World& world = TheWorld();
        if (world.Deferring()) {
            world.NoteDeferred(*this);
        } else {
            Activate();
        }
    } else {
        Deactivate();
    }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (std::unique_ptr<GameObject>& child : children_)
        child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::Activate() {
    if (!activeInHierarchy_ || destroying_) return;
    World& world = TheWorld();
    if (world.Deferring()) return;
    // An Awake or OnEnable may destroy this object or switch it off, so both are checked again
    // before each component and child.
    Weak<GameObject> self(this);
    // Wakes may add components or children: walk by index and re-check.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (self.Get() == nullptr || !activeInHierarchy_) return;
        Component& component = *components_[i];
        WakeComponent(component, component.awake_, world);
    }
    // The children are copied as weak handles because a hook may add, move or destroy some of them
    // during the walk.
    std::vector<Weak<GameObject>> children;
    for (std::unique_ptr<GameObject>& child : children_)
        children.emplace_back(child.get());
    for (Weak<GameObject>& weak : children) {
        if (self.Get() == nullptr || !activeInHierarchy_) return;
        if (GameObject* child = weak.Get()) child->Activate();
    }
}

void GameObject::Deactivate() {
    // OnDisable may change the component list, so the behaviours are gathered first and each is
    // checked again before its turn.
    std::vector<Weak<Behaviour>> behaviours;
    for (std::unique_ptr<Component>& component : components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(behaviour);
    }
    for (Weak<Behaviour>& weak : behaviours) {
        Behaviour* behaviour = weak.Get();
        if (behaviour == nullptr || !behaviour->enableCalled_) continue;
        // Cleared before the hooks, so a nested deactivation skips this behaviour.
        behaviour->enableCalled_ = false;
        behaviour->StopAllCoroutines();
        behaviour->OnDisable();
    }
    std::vector<Weak<GameObject>> children;
    for (std::unique_ptr<GameObject>& child : children_)
        children.emplace_back(child.get());
    for (Weak<GameObject>& weak : children) {
        if (GameObject* child = weak.Get()) child->Deactivate();
    }
}

Component& GameObject::AddComponentObject(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is set before listing and waking, since Awake may already use gameObject(). The
    // component must not be null; ref stays valid after the move because only the owning pointer
    // changes hands.
    ref.gameObject_ = this;
    ref.awake_ = false;
    ref.destroying_ = false;
    components_.push_back(std::move(component));
    ComponentRegistry::Add(ref);
    detail::AfterComponentAdded(*this, ref);
    return ref;
}

namespace {

void WakeComponent(Component& component, bool& awake, World& world) {
    Weak<Component> weak(&component);
    if (!awake) {
        // Set before the call, so an Awake that activates its object again does not wake this
        // component twice.
        awake = true;
        world.CallAwake(component);
        // Awake may have destroyed the component, so nothing of it may be touched before this
        // check.
        if (weak.Get() == nullptr) return;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr || !behaviour->enabled() || component.IsBeingDestroyed()) return;
    // Awake may also have deactivated the object; the component then stays awake but is not
    // enabled until the next activation.
    if (!component.gameObject().activeInHierarchy()) return;
    world.CallEnable(*behaviour);
}

}  // namespace

namespace detail {

void AfterComponentAdded(GameObject& object, Component& component) {
    World& world = TheWorld();
    // A component added to an inactive object stays asleep until Activate reaches it.
    if (!object.activeInHierarchy()) return;
    if (world.Deferring()) {
        world.NoteDeferred(object);
        return;
    }
    // This free function has no access to the private awake_ flag, so it gets a reference to it
    // through the World.
    WakeComponent(component, world.AwakeFlag(component), world);
}

}  // namespace detail

}  // namespace engine
