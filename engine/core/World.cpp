/*
 * Runs the engine's frame and the lifetime of its objects. Step advances the clock and then goes
 * through fixed phases: queued work and scene changes, starts, updates, routines, late updates,
 * render, end of frame and finally the queued destroys. Work that hooks add during a phase goes
 * into queues that are swapped out before they are walked, so the lists in use do not change
 * underneath a loop. The free functions Destroy and Instantiate act on the current world, which is
 * the one built last.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

World* g_current = nullptr;

}  // namespace

World::World() : routines_(std::make_unique<RoutineScheduler>()) {
    if (g_current != nullptr) Log::Warning("a second engine world replaces the current one");
    g_current = this;
    dontDestroy_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    dontDestroy_->loaded_ = true;
}

World::~World() {
    // Tear down like a quit: every object is destroyed with its hooks.
    routines_->Clear();
    // Calls DestroyNow directly because DestroyImmediate goes to the current world, which may by
    // now be another one. This world stays registered until the end, so the hooks can still use
    // it.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
        for (GameObject* root : (*it)->GetRootGameObjects())
            DestroyNow(*root);
    }
    for (GameObject* root : dontDestroy_->GetRootGameObjects())
        DestroyNow(*root);
    // Destroy hooks may have started new routines, so they are cleared a second time before the
    // scenes go.
    routines_->Clear();
    scenes_.clear();
    dontDestroy_.reset();
    MainThread::Clear();
    // A newer world may have taken over as current, and then it must stay so.
    if (g_current == this) g_current = nullptr;
}

// Returns indices into the given list, not components, and leaves out those with an empty key.
// Keys compare element by element and a prefix comes first: {0, 2} sorts before {0, 2, 1}, and
// that before {0, 3}.
std::vector<std::size_t> World::InHierarchyOrder(const std::vector<Component*>& components) const {
    std::vector<std::pair<std::vector<int>, std::size_t>> keyed;
    keyed.reserve(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Only reads the world: the key is the component's place in its scenes.
        std::vector<int> key = HierarchyOrder::KeyOf(const_cast<World&>(*this), *components[i]);
        if (!key.empty()) keyed.emplace_back(std::move(key), i);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, at] : keyed)
        order.push_back(at);
    return order;
}

World* World::Current() {
    return g_current;
}

// The clock moves before any phase, so all of them read the same values. With 0.1 seconds and a
// time scale of 0.5, deltaTime is 0.05 and unscaledDeltaTime 0.1. The totals add the double values
// rather than the rounded float deltas, which keeps long runs accurate. Negative input counts as
// 0, so time never runs backwards.
void World::Step(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    time_.deltaTime = static_cast<float>(unscaledSeconds * time_.timeScale);
    time_.unscaledTime += unscaledSeconds;
    time_.time += unscaledSeconds * time_.timeScale;
    time_.realtime += unscaledSeconds;

    MainThread::RunPending();
    RunSceneOperations();
    RunSystems(FramePhase::FrameStart);
    // Starts come before updates, so a behaviour gets its first Update in the frame in which it
    // starts.
    RunStarts();
    RunUpdates();
    routines_->RunFramePhase();
    RunSystems(FramePhase::AfterUpdate);
    RunLateUpdates();
    RunSystems(FramePhase::AfterLateUpdate);
    RunSystems(FramePhase::Render);
    inEndOfFrame_ = true;
    routines_->RunEndOfFramePhase();
    RunSystems(FramePhase::EndOfFrame);
    inEndOfFrame_ = false;
    RunDestroys();
}

int World::AddSystem(FramePhase phase, std::function<void()> run) {
    int token = nextSystemToken_++;
    systems_.push_back({token, phase, std::move(run)});
    return token;
}

void World::RemoveSystem(int token) {
    std::erase_if(systems_, [token](const System& s) { return s.token == token; });
}

// Works on a copy, so a system may add or remove systems, itself included, while it runs. One
// added meanwhile is not in the copy and waits for the next run of its phase; one removed
// meanwhile fails the token check and is skipped.
void World::RunSystems(FramePhase phase) {
    std::vector<System> snapshot = systems_;
    for (const System& system : snapshot) {
        if (system.phase != phase) continue;
        bool stillThere = std::any_of(systems_.begin(), systems_.end(),
                                      [&](const System& s) { return s.token == system.token; });
        if (stillThere) system.run();
    }
}

void World::CallAwake(Component& component) {
    component.Awake();
}

void World::CallEnable(Behaviour& behaviour) {
    if (behaviour.enableCalled_) return;
    // Set before the hook, so a nested call returns at once. DestroyNow reads the same flag to
    // decide whether an OnDisable is owed.
    behaviour.enableCalled_ = true;
    behaviour.OnEnable();
    if (behaviour.IsAlive()) OnBehaviourEnabled(behaviour);
}

bool& World::AwakeFlag(Component& component) {
    return component.awake_;
}

// The two flags keep a behaviour from being queued twice and from starting again after it was
// disabled and enabled.
void World::OnBehaviourEnabled(Behaviour& behaviour) {
    if (behaviour.started_ || behaviour.startQueued_) return;
    behaviour.startQueued_ = true;
    pendingStarts_.emplace_back(&behaviour);
}

void World::OnBehaviourGone(Behaviour& behaviour) {
    if (behaviour.updateIndex_ >= 0 && behaviour.updateIndex_ < static_cast<int>(updatables_.size())) {
        // The slot is emptied rather than erased, because an update loop may be walking the list
        // by index and erasing would make it skip a behaviour. RunLateUpdates removes the empty
        // slots later.
        updatables_[static_cast<std::size_t>(behaviour.updateIndex_)] = nullptr;
    }
    behaviour.updateIndex_ = -1;
}

void World::RunStarts() {
    std::vector<Weak<Behaviour>> starts;
    // Behaviours enabled by a Start call below go into the now empty queue and start in the next
    // frame.
    starts.swap(pendingStarts_);
    for (Weak<Behaviour>& weak : starts) {
        Behaviour* behaviour = weak.Get();
        if (behaviour == nullptr || behaviour->started_) continue;
        // Cleared before the activity check, so that OnBehaviourEnabled can queue an inactive
        // behaviour again later.
        behaviour->startQueued_ = false;
        if (!behaviour->isActiveAndEnabled()) {
            // Not started yet: it starts when it is next enabled.
            continue;
        }
        behaviour->started_ = true;
        // The slot is assigned before Start runs, so a behaviour destroyed in its own Start can be
        // found and removed from the list.
        behaviour->updateIndex_ = static_cast<int>(updatables_.size());
        updatables_.push_back(behaviour);
        behaviour->Start();
    }
}

void World::RunUpdates() {
    // The count is taken up front, so entries appended during the loop wait for the next pass; the
    // second test covers a list that shrinks.
    std::size_t count = updatables_.size();
    for (std::size_t i = 0; i < count && i < updatables_.size(); ++i) {
        Behaviour* behaviour = updatables_[i];
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) behaviour->Update();
    }
}

void World::RunLateUpdates() {
    std::size_t count = updatables_.size();
    for (std::size_t i = 0; i < count && i < updatables_.size(); ++i) {
        Behaviour* behaviour = updatables_[i];
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) behaviour->LateUpdate();
    }
    // Compact the list where behaviours left it.
    if (std::count(updatables_.begin(), updatables_.end(), nullptr) * 4 >
        static_cast<long>(updatables_.size())) {
        // Done only when more than a quarter of the slots are empty: 3 of 10 qualify (12 > 10), 2
        // of 10 do not (8 > 10 fails).
        std::erase(updatables_, nullptr);
        // The indices must follow the move, or OnBehaviourGone would empty the slot of another
        // behaviour.
        for (std::size_t i = 0; i < updatables_.size(); ++i)
            updatables_[i]->updateIndex_ = static_cast<int>(i);
    }
}

// Collects weak handles first, since a call may destroy or disable behaviours further along; each
// is checked again just before its turn.
void World::ForEachRunning(const std::function<void(Behaviour&)>& call) {
    std::vector<Weak<Behaviour>> all;
    for (Behaviour* b : updatables_) {
        if (b != nullptr) all.emplace_back(b);
    }
    for (Weak<Behaviour>& weak : all) {
        if (Behaviour* b = weak.Get(); b != nullptr && b->isActiveAndEnabled()) call(*b);
    }
}

void World::SendApplicationFocus(bool focused) {
    ForEachRunning([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::SendApplicationPause(bool paused) {
    ForEachRunning([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachRunning([](Behaviour& b) { b.OnApplicationQuit(); });
}

void World::QueueDestroy(GameObject& object) {
    if (object.destroyQueued_ || object.destroying_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&object);
}

// Needs no queued flag: a component queued twice is already gone when its second handle is read.
void World::QueueDestroy(Component& component) {
    destroyComponents_.emplace_back(&component);
}

void World::RunDestroys() {
    // Destroy hooks may destroy more: repeat until nothing is queued.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Weak<Component>> components;
        components.swap(destroyComponents_);
        for (Weak<Component>& weak : components) {
            if (Component* component = weak.Get()) DestroyNow(*component);
        }
        std::vector<Weak<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (Weak<GameObject>& weak : objects) {
            if (GameObject* object = weak.Get()) DestroyNow(*object);
        }
    }
}

void World::DestroyNow(Component& component) {
    if (component.destroying_) return;
    // Marked before any hook runs, so a hook that destroys the same component again returns at the
    // check above.
    component.destroying_ = true;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour != nullptr) {
        routines_->StopAllOf(behaviour);
        if (behaviour->enableCalled_) {
            // Cleared before the hook, so OnDisable runs once for each OnEnable.
            behaviour->enableCalled_ = false;
            behaviour->OnDisable();
        }
        OnBehaviourGone(*behaviour);
    }
    // A component that was never awakened, such as one on an object that was never active, gets no
    // OnDestroy.
    if (component.awake_) component.OnDestroy();
    component.MarkDead();
    GameObject& owner = component.gameObject();
    if (owner.destroying_) return;  // the owner frees it
    // This frees the component, so nothing may touch it after this line.
    std::erase_if(owner.components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::DestroyNow(GameObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    // Disable first (as a deactivation would), then the destroy hooks of the
    // children, then this object's own components.
    if (object.activeInHierarchy_) object.Deactivate();
    for (GameObject* child : object.Children())
        DestroyNow(*child);
    // destroying_ is already set on the object, so the component overload returns before erasing
    // from components_. Without that, this loop would walk a list that changes under it.
    for (std::unique_ptr<Component>& component : object.components_)
        DestroyNow(*component);
    object.MarkDead();
    if (object.parent_ != nullptr && object.parent_->destroying_) return;  // the parent frees it
    std::vector<std::unique_ptr<GameObject>>& siblings = object.Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != siblings.end()) {
        // Holds the object until its slot is gone, so its destructor runs only after the sibling
        // list is consistent again.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        siblings.erase(it);
    }
}

// Deferrals nest: an Instantiate inside a scene builder lowers the depth here but activates
// nothing, and only the outermost call goes on to the queued objects. Those destroyed or switched
// off in the meantime are skipped.
void World::EndDeferral() {
    if (deferDepth_ > 0) --deferDepth_;
    if (deferDepth_ > 0) return;
    std::vector<Weak<GameObject>> deferred;
    deferred.swap(deferred_);
    for (Weak<GameObject>& weak : deferred) {
        if (GameObject* object = weak.Get(); object != nullptr && object->activeInHierarchy_)
            object->Activate();
    }
}

// Splits at the first slash: "A/B/C" looks for a root "A" and then "B/C" below it, while a path
// without a slash names just a root. Roots may share a name, so the search moves on to the next
// one when the rest of the path is not found or is inactive. The DontDestroyOnLoad scene is
// searched last.
GameObject* World::FindByPath(const std::string& path) const {
    std::size_t cut = path.find('/');
    std::string rootName = path.substr(0, cut);
    std::string rest = cut == std::string::npos ? std::string() : path.substr(cut + 1);
    auto search = [&](const Scene& scene) -> GameObject* {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->name() != rootName || !root->activeInHierarchy()) continue;
            GameObject* found = rest.empty() ? root : root->Find(rest);
            if (found != nullptr && found->activeInHierarchy()) return found;
        }
        return nullptr;
    };
    for (const std::unique_ptr<Scene>& scene : scenes_) {
        if (GameObject* found = search(*scene)) return found;
    }
    return search(*dontDestroy_);
}

void World::RunSceneOperations() {
    std::vector<std::function<void()>> ops;
    // An operation queued by one of these, such as a load requested from onLoaded, goes into the
    // emptied list and waits for the next frame.
    ops.swap(sceneOps_);
    for (std::function<void()>& op : ops)
        op();
}

// ---- destroy and instantiate ----

void Destroy(GameObject& object) {
    if (World* world = World::Current()) world->QueueDestroy(object);
}

void Destroy(Component& component) {
    if (World* world = World::Current()) world->QueueDestroy(component);
}

// Runs the hooks and frees the object before returning, so the caller's reference is dead
// afterwards; Destroy keeps it alive until the end of the frame.
void DestroyImmediate(GameObject& object) {
    if (World* world = World::Current()) world->DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    if (World* world = World::Current()) world->DestroyNow(component);
}

GameObject& Instantiate(const Template& prefab, GameObject* parent) {
    World* world = World::Current();
    // The object is activated only after its builder has added everything, so its hooks can rely
    // on sibling components and children.
    world->BeginDeferral();
    GameObject* made = nullptr;
    try {
        made = &GameObject::Create(prefab.name, parent);
        if (prefab.build) prefab.build(*made);
    } catch (...) {
        world->EndDeferral();
        throw;
    }
    world->EndDeferral();
    return *made;
}

GameObject& Instantiate(const Template& prefab, Vector3 position, GameObject* parent) {
    World* world = World::Current();
    world->BeginDeferral();
    GameObject* made = &GameObject::Create(prefab.name, parent);
    made->transform().SetPosition(position);
    try {
        if (prefab.build) prefab.build(*made);
    } catch (...) {
        world->EndDeferral();
        throw;
    }
    // Set again because the builder may have moved the object; the first call lets the builder
    // read the intended position.
    made->transform().SetPosition(position);
    world->EndDeferral();
    return *made;
}

namespace {

// Copies local transform values, so under a different parent the copy can end up at another place
// in the world. Components and children that are being destroyed are left out, and so is a
// component whose Clone returns null.
void CopyTree(const GameObject& from, GameObject& to) {
    to.layer = from.layer;
    to.tag = from.tag;
    to.transform().SetLocalPosition(from.transform().localPosition());
    to.transform().SetLocalRotation(from.transform().localRotation());
    to.transform().SetLocalScale(from.transform().localScale());
    // The caller holds a deferral, so setting the active state before the components exist does
    // not start their hooks early.
    to.SetActive(from.activeSelf());
    for (const std::unique_ptr<Component>& component : from.Components()) {
        if (component->IsBeingDestroyed()) continue;
        if (std::unique_ptr<Component> copy = component->Clone()) to.AddComponentObject(std::move(copy));
    }
    for (GameObject* child : from.Children()) {
        if (child->IsBeingDestroyed()) continue;
        GameObject& made = GameObject::Create(child->name(), &to);
        CopyTree(*child, made);
    }
}

}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    World* world = World::Current();
    // Spans the whole recursive copy, so no hook runs until the complete tree exists.
    world->BeginDeferral();
    GameObject& made = GameObject::Create(original.name(), parent);
    CopyTree(original, made);
    world->EndDeferral();
    return made;
}

}  // namespace engine
