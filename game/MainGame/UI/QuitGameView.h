#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The quit popup the back key opens on an empty back stack; a stack element,
/// so the next back key closes it. Yes quits the application, no closes the
/// popup. A view of GameplayUIManager; lives as long as its object.
class QuitGameView final : public BaseView, public IStackElement {
public:
    static constexpr const char* kTitle = "Quit Bloomvale?";

    void OnYesClick();  // asks the application to quit
    void OnNoClick();   // click sound, then closes

    /// Builds the popup, inactive, under the canvas object.
    static QuitGameView& Template(engine::GameObject& canvas);
};

}  // namespace game
