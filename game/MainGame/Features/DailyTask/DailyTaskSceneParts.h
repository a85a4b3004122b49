#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace game {

class BaseView;
class CoreUIManager;
class GameplayLayoutHandler;

/// Where the daily tasks stand in the game's scenes: the task popup, the
/// grand-reward popup and the announcement among the gameplay views; the
/// widget in the board's side strip, beside the story button, and the
/// completion banner on the board screen. Only the scene builders call it.
class DailyTaskSceneParts final {
public:
    /// The three popups under canvas, to register with the gameplay views.
    static std::vector<engine::Weak<BaseView>> BuildGame(engine::GameObject& canvas);
    /// The side strip's widget, hidden, handed to the layout, and the banner, handed to the board's registry.
    static void BuildBoard(CoreUIManager& registry, GameplayLayoutHandler& layout,
                           engine::GameObject& screen);
    /// The feature's asset, as its remote record will overwrite it.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
