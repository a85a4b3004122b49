#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

class BaseView;
class GameplayLayoutHandler;

/// Where Dog Rescue stands in the game's scenes: its play and end popups
/// with their info panel, its icon in the home's live-events column, and its
/// button in the board's side strip, the popups and the button with the dog.
/// Only the scene builders call it.
class DogRescueSceneParts final {
public:
    /// The play and the end popup (returned, to register with the gameplay
    /// views), their info panel and the home icon.
    static std::pair<BaseView*, BaseView*> BuildGame(engine::GameObject& canvas, engine::GameObject& home);
    /// The side strip's button, hidden, handed to the layout.
    static void BuildBoard(GameplayLayoutHandler& layout);
    /// The event's asset, as the remote record will overwrite it.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
