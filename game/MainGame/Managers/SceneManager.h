#pragma once
#include "engine/core/Routine.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The game's scenes by build index: 0 the start-up scene, 1 the second scene
/// loaded beside it, 2 the restart scene. When it wakes it loads scene 1
/// additively after a short wait and then reports its start-up step done;
/// RestartGame replaces every scene by scene 2, which loads scene 0 afresh.
/// One manager in the start-up scene for the run (not the engine's scene
/// registry, which it drives).
class SceneManager final : public Manager<SceneManager> {
public:
    static constexpr int kStartUpScene = 0;
    static constexpr int kSecondScene = 1;
    static constexpr int kRestartScene = 2;
    static constexpr float kSecondSceneDelaySeconds = 0.2f;  // game time after waking

    /// Restarts the whole game: every scene, manager, listener and program-wide
    /// value starts again; only the preference store stays.
    void RestartGame();

protected:
    void Awake() override;

private:
    engine::Routine LoadSecondScene();
};

}  // namespace game
