#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

class BaseView;
class GameplayLayoutHandler;

/// Where Balloon Rise stands in the game's scenes: its popup with the info
/// panel, its home button in the live events' column, the token flights over
/// the board, and its widget in the board's side strip. Only the scene
/// builders call it.
class BalloonRiseSceneParts final {
public:
    /// The popup (to register with the gameplay views), its info panel, the
    /// home button and the token flights.
    static BaseView& BuildGame(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& home);
    /// The side strip's widget, hidden, handed to the layout.
    static void BuildBoard(GameplayLayoutHandler& layout);
    /// The event's asset, as the remote record will overwrite it.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
