#include "game/MainGame/Managers/RestartManager.h"

#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "game/MainGame/Managers/SceneManager.h"

namespace game {

void RestartManager::Awake() {
    engine::StaticResets::RunAll();
    // This object dies with its scene when the load completes, so the
    // completion holds nothing of it.
    engine::SceneManager::LoadSceneAsync(SceneManager::kStartUpScene, engine::LoadSceneMode::Single,
                                         [] { engine::SceneManager::UnloadUnusedAssets(nullptr); });
}

}  // namespace game
