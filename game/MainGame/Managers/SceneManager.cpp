/*
 * Loads the second scene beside the first shortly after waking and reports the start-up step done
 * when that load completes; RestartGame replaces everything with the restart scene.
 */
#include "game/MainGame/Managers/SceneManager.h"

#include "engine/core/Scene.h"

namespace game {

void SceneManager::Awake() {
    Manager<SceneManager>::Awake();
    // A duplicate is about to be destroyed and must not load the second scene again.
    if (!IsRegisteredInstance()) return;
    StartCoroutine(LoadSecondScene());
}

engine::Routine SceneManager::LoadSecondScene() {
    co_await engine::WaitSeconds(kSecondSceneDelaySeconds);
    engine::SceneManager::LoadSceneAsync(kSecondScene, engine::LoadSceneMode::Additive,
                                         [weak = engine::Weak<SceneManager>(this)] {
                                             if (SceneManager* scenes = weak.Get()) scenes->OnLoadingDone();
                                         });
}

void SceneManager::RestartGame() {
    engine::SceneManager::LoadSceneAsync(kRestartScene, engine::LoadSceneMode::Single,
                                         [] { engine::SceneManager::UnloadUnusedAssets(nullptr); });
}

}  // namespace game
