/*
 * Manages the loaded scenes through a registry of builder functions and the scene list held by the
 * current World. Loads, unloads and asset clean-up are queued on the World and do their work when
 * it runs its scene operations, while CreateScene, SetActiveScene and DontDestroyOnLoad act at
 * once. BuildScene fills a scene by calling its registered builder. g_active is shared by the
 * whole program and does not own the scene it points to.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder build;
};

// Made on the first call, so a Register call from another file's static initializer works whatever
// the initialization order.
std::map<int, SceneEntry>& Registry() {
    static std::map<int, SceneEntry> registry;
    return registry;
}

std::vector<std::function<void()>>& UnusedAssetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

Scene* g_active = nullptr;

World& TheWorld() {
    World* world = World::Current();
    if (world == nullptr) throw std::logic_error("no engine world for scene management");
    return *world;
}

// Goes from the last loaded scene back to the first. GetRootGameObjects returns a separate list,
// which matters because DestroyImmediate takes each root out of its owner's list while the loop
// runs. The DontDestroyOnLoad scene is held apart from world.scenes(), so its objects stay.
void DestroyAllLoaded(World& world) {
    std::vector<std::unique_ptr<Scene>>& scenes = world.scenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        for (GameObject* root : (*it)->GetRootGameObjects())
            DestroyImmediate(*root);
    }
    scenes.clear();
    g_active = nullptr;
}

}  // namespace

void SceneManager::BuildScene(int buildIndex) {
    World& world = TheWorld();
    auto found = Registry().find(buildIndex);
    if (found == Registry().end()) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    auto scene = std::make_unique<Scene>(buildIndex, found->second.name);
    Scene& ref = *scene;
    // The list owns the scene before the builder runs, so a lookup by index already finds it. The
    // reference stays valid when the list grows, since only the owning pointer moves.
    world.scenes().push_back(std::move(scene));
    Scene* previousActive = g_active;
    g_active = &ref;  // objects made by the builder land in the new scene
    // Holds activation back until the whole scene is built, so hooks do not meet a half-filled
    // one. The catch block must close the deferral too, or its depth would stay raised and later
    // objects would not be activated.
    world.BeginDeferral();
    try {
        if (found->second.build) found->second.build(ref);
    } catch (...) {
        world.EndDeferral();
        throw;
    }
    // Set before EndDeferral, because the activations made there can run hooks, and these should
    // see a loaded scene.
    ref.loaded_ = true;
    world.EndDeferral();
    // Restored only after EndDeferral, so objects created by the hooks it runs also land in the
    // new scene. With no previous active scene the new one stays active.
    if (previousActive != nullptr) g_active = previousActive;
}

Scene::~Scene() {
    // Objects still here die without hooks; the SceneManager destroys them first.
    roots_.clear();
    if (g_active == this) g_active = nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const std::unique_ptr<GameObject>& root : roots_) {
        if (!root->IsBeingDestroyed()) roots.push_back(root.get());
    }
    return roots;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const std::unique_ptr<GameObject>& root : roots_) {
        if (root->name() == name && !root->IsBeingDestroyed()) return root.get();
    }
    return nullptr;
}

// Registering an index again replaces its earlier name and builder.
void SceneManager::Register(int buildIndex, std::string name, Builder build) {
    Registry()[buildIndex] = SceneEntry{std::move(name), std::move(build)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    return Registry().count(buildIndex) > 0;
}

void SceneManager::ClearRegistry() {
    Registry().clear();
}

// Returns before anything is loaded, just as LoadSceneAsync does: both only queue the operation.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode, std::function<void()> onLoaded) {
    LoadSceneAsync(buildIndex, mode, std::move(onLoaded));
}

void SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode, std::function<void()> onLoaded) {
    TheWorld().QueueSceneOperation([buildIndex, mode, onLoaded = std::move(onLoaded)] {
        World& world = TheWorld();
        if (mode == LoadSceneMode::Single) DestroyAllLoaded(world);
        BuildScene(buildIndex);
        // An additive load leaves the active scene as it was, so new objects keep going there; it
        // takes over only when none is active.
        if (mode == LoadSceneMode::Single || g_active == nullptr) {
            if (Scene* scene = GetSceneByBuildIndex(buildIndex)) g_active = scene;
        }
        // Also called when BuildScene found no registered scene, so it tells that the operation
        // ran, not that a scene exists.
        if (onLoaded) onLoaded();
    });
}

void SceneManager::UnloadSceneAsync(int buildIndex, std::function<void()> onUnloaded) {
    TheWorld().QueueSceneOperation([buildIndex, onUnloaded = std::move(onUnloaded)] {
        World& world = TheWorld();
        std::vector<std::unique_ptr<Scene>>& scenes = world.scenes();
        auto it = std::find_if(scenes.begin(), scenes.end(), [&](const std::unique_ptr<Scene>& s) {
            return s->buildIndex() == buildIndex;
        });
        if (it != scenes.end()) {
            for (GameObject* root : (*it)->GetRootGameObjects())
                DestroyImmediate(*root);
            Scene* gone = it->get();
            // Destroy hooks may have changed the list: find it again.
            std::erase_if(scenes, [gone](const std::unique_ptr<Scene>& s) { return s.get() == gone; });
            if (g_active == gone) g_active = scenes.empty() ? nullptr : scenes.front().get();
        }
        // Called as well when no loaded scene has this index.
        if (onUnloaded) onUnloaded();
    });
}

void SceneManager::UnloadUnusedAssets(std::function<void()> onDone) {
    TheWorld().QueueSceneOperation([onDone = std::move(onDone)] {
        for (const std::function<void()>& hook : UnusedAssetHooks())
            hook();
        if (onDone) onDone();
    });
}

void SceneManager::AddUnusedAssetsHook(std::function<void()> hook) {
    UnusedAssetHooks().push_back(std::move(hook));
}

Scene& SceneManager::CreateScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>(buildIndex, std::move(name));
    Scene& ref = *scene;
    ref.loaded_ = true;
    TheWorld().scenes().push_back(std::move(scene));
    if (g_active == nullptr) g_active = &ref;
    return ref;
}

// g_active is null after the active scene was destroyed, since ~Scene clears it; the earliest
// loaded scene then stands in, without being stored as active.
Scene* SceneManager::GetActiveScene() {
    if (World::Current() == nullptr) return nullptr;
    if (g_active != nullptr) return g_active;
    std::vector<std::unique_ptr<Scene>>& scenes = TheWorld().scenes();
    return scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::SetActiveScene(Scene& scene) {
    g_active = &scene;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    if (World::Current() == nullptr) return nullptr;
    for (const std::unique_ptr<Scene>& scene : TheWorld().scenes()) {
        if (scene->buildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> list;
    if (World::Current() == nullptr) return list;
    for (const std::unique_ptr<Scene>& scene : TheWorld().scenes())
        list.push_back(scene.get());
    return list;
}

int SceneManager::sceneCount() {
    return static_cast<int>(LoadedScenes().size());
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
    if (root.parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad works on root objects only: '" + root.name() + "'");
        return;
    }
    Scene& keep = TheWorld().DontDestroyScene();
    if (root.scene() == &keep) return;
    Scene* from = root.scene();
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](const std::unique_ptr<GameObject>& o) { return o.get() == &root; });
    if (it == from->roots_.end()) return;
    // Ownership is taken out before the slot is erased, since erasing a slot that still owned the
    // object would delete it. The object keeps its address, so the root reference stays valid
    // throughout.
    std::unique_ptr<GameObject> moved = std::move(*it);
    from->roots_.erase(it);
    // Each object stores its own scene pointer, so the whole tree below the root has to be
    // rewritten, not just the root.
    std::function<void(GameObject&)> setScene = [&](GameObject& object) {
        object.scene_ = &keep;
        for (GameObject* child : object.Children())
            setScene(*child);
    };
    keep.roots_.push_back(std::move(moved));
    setScene(root);
}

}  // namespace engine
