#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

class BaseView;
class HomePanel;

/// Where the tester tools stand in the game's scenes, all behind the debug
/// gate: the gate itself with its keyword panel on the start-up list, the
/// hidden gesture over the home's title, the Debug button and tester panel
/// of the home and of the board, the shared value popup and reset question,
/// and the board's hidden order-win button. Only the scene builders call it.
class DebugSceneParts final {
public:
    /// The gate on its manager object of the start-up list, with the keyword
    /// panel on a canvas of its own (AccessInputCanvas/AccessInputPanel), and
    /// the content's canHelp handed to the update manager.
    static void BuildStartUp(engine::Scene& scene, engine::GameObject& handlerObject);
    /// The value popup and the reset question on the canvas (the question is
    /// returned, to register with the gameplay views); the hidden gesture on
    /// the home's Title and the home's DebugTools.
    static BaseView& BuildGame(engine::GameObject& canvas, HomePanel& home);
    /// The board screen's DebugTools (with the item spawner and the order
    /// fill) and its hidden order-win button, on the board root's screen.
    static void BuildBoard(engine::GameObject& root, engine::GameObject& screen);
};

}  // namespace game
