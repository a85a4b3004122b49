#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: the root objects it owns. Made and dropped by the
/// SceneManager; a scene's objects die with it.
class Scene final {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

/// Scenes by build index, each a function that fills a new scene with its
/// objects. Loads happen at the start of the next frame; their completion is
/// called there, so never in the frame that asked. A single-mode load first
/// destroys every object of the loaded scenes (their destroy hooks run),
/// except those kept with DontDestroyOnLoad.
class SceneManager final {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int buildIndex, std::string name, Builder build);
    static bool IsRegistered(int buildIndex);
    static void ClearRegistry();

    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single,
                          std::function<void()> onLoaded = nullptr);
    static void LoadSceneAsync(int buildIndex, LoadSceneMode mode, std::function<void()> onLoaded);
    static void UnloadSceneAsync(int buildIndex, std::function<void()> onUnloaded);
    /// Frees assets no longer referenced; completes on a later frame.
    static void UnloadUnusedAssets(std::function<void()> onDone);
    /// Hooks that free cached assets (sprites, sounds) during UnloadUnusedAssets.
    static void AddUnusedAssetsHook(std::function<void()> hook);

    /// A new empty scene, loaded at once (tests and tools).
    static Scene& CreateScene(std::string name, int buildIndex = 1000);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static std::vector<Scene*> LoadedScenes();  // load order
    static int sceneCount();
    /// Moves a root object to the scene that survives single-mode loads.
    static void DontDestroyOnLoad(GameObject& root);

private:
    static void BuildScene(int buildIndex);
};

}  // namespace engine
