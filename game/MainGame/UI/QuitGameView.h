#pragma once
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The quit popup the back key opens on an empty back stack; a stack element,
/// so the next back key closes it. Its buttons are added with the system
/// popups. A view of GameplayUIManager; lives as long as its object.
class QuitGameView final : public BaseView, public IStackElement {};

}  // namespace game
