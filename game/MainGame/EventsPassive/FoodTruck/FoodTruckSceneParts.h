#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace game {

class BaseView;
class GameplayLayoutHandler;

/// Where the Food Truck race stands in the game's scenes: its popups, race
/// view and rank view with the info panel, its home button in the live
/// events' column, and its widget in the board's side strip. Only the scene
/// builders call it.
class FoodTruckSceneParts final {
public:
    /// The views (to register with the gameplay views), the info panel and the home button.
    static std::vector<engine::Weak<BaseView>> BuildGame(engine::GameObject& canvas,
                                                         engine::GameObject& home);
    /// The side strip's widget, hidden, handed to the layout.
    static void BuildBoard(GameplayLayoutHandler& layout);
    /// The event's asset, as the remote record will overwrite it, and the bots' names and pictures.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
