#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;

/// The stage of a frame at which an engine system runs. Within a frame:
/// main-thread work, scene loads, FrameStart systems, Start and Update of the
/// behaviours, routines, AfterUpdate systems (tweens, animators, particles),
/// LateUpdate, Render systems, end-of-frame routines, then the destroys.
enum class FramePhase { FrameStart, AfterUpdate, AfterLateUpdate, Render, EndOfFrame };

/// Everything that runs: the scenes, the behaviours' lifecycle, the routines,
/// the frame clock and the engine systems hooked into the frame. One world
/// at a time; the app and each test make their own. Destroying it destroys
/// every object with its hooks.
class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    /// Runs one frame that lasted `unscaledSeconds` of real time.
    void Step(double unscaledSeconds);
    /// Real time can run apart from the frame steps (a window measures it).
    void SetRealtime(double seconds) { time_.realtime = seconds; }
    TimeState& time() { return time_; }

    int AddSystem(FramePhase phase, std::function<void()> run);
    void RemoveSystem(int token);

    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();  // once, by the program that owns the world, before it is torn down

    /// Every live component of type T in the loaded scenes, scenes in load
    /// order and objects depth first: a stable order. Read from the
    /// ComponentRegistry's lists, not by walking the tree.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    /// An active object by path from a scene root ("Root/Child"), any scene.
    GameObject* FindByPath(const std::string& path) const;

    // Internal to the engine core.
    RoutineScheduler& routines() { return *routines_; }
    Scene& DontDestroyScene() { return *dontDestroy_; }
    std::vector<std::unique_ptr<Scene>>& scenes() { return scenes_; }
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void OnBehaviourEnabled(Behaviour& behaviour);
    void CallAwake(Component& component);
    void CallEnable(Behaviour& behaviour);
    bool& AwakeFlag(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void OnBehaviourGone(Behaviour& behaviour);
    void BeginDeferral() { ++deferDepth_; }
    void EndDeferral();
    bool Deferring() const { return deferDepth_ > 0; }
    void NoteDeferred(GameObject& object) { deferred_.emplace_back(&object); }
    bool InEndOfFrame() const { return inEndOfFrame_; }
    struct PendingLoad;
    void QueueSceneOperation(std::function<void()> op) { sceneOps_.push_back(std::move(op)); }

private:
    static constexpr std::size_t kOrderedFindLimit = 64;
    /// Indexes into components, in hierarchy order; those outside the loaded scenes left out.
    std::vector<std::size_t> InHierarchyOrder(const std::vector<Component*>& components) const;
    void RunSystems(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();
    void RunSceneOperations();
    void ForEachRunning(const std::function<void(Behaviour&)>& call);

    TimeState time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scene> dontDestroy_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    struct System {
        int token;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<System> systems_;
    int nextSystemToken_ = 1;
    std::vector<Weak<Behaviour>> pendingStarts_;
    std::vector<Behaviour*> updatables_;  // started behaviours; null where one left
    std::vector<Weak<GameObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
    std::vector<Weak<GameObject>> deferred_;
    std::vector<std::function<void()>> sceneOps_;
    int deferDepth_ = 0;
    bool inEndOfFrame_ = false;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    // The lists of the classes that are a T, put in hierarchy order. Past a
    // few dozen, one walk of the tree costs less than ordering them.
    std::vector<Component*> hosts;
    std::vector<T*> listed;
    bool many = false;
    ComponentRegistry::ForEachOf<T>([&](Component& component, T* asT) {
        if (many || component.IsBeingDestroyed()) return;
        if (!includeInactive && !component.gameObject().activeInHierarchy()) return;
        many = hosts.size() == kOrderedFindLimit;
        hosts.push_back(&component);
        listed.push_back(asT);
    });
    std::vector<T*> found;
    if (many) {
        auto collect = [&](const Scene& scene) {
            for (GameObject* root : scene.GetRootGameObjects())
                root->template CollectInChildren<T>(found, includeInactive);
        };
        for (const std::unique_ptr<Scene>& scene : scenes_)
            collect(*scene);
        collect(*dontDestroy_);
        return found;
    }
    std::vector<std::size_t> order = InHierarchyOrder(hosts);
    found.reserve(order.size());
    for (std::size_t at : order)
        found.push_back(listed[at]);
    return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
