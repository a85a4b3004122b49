#pragma once
#include "game/MainGame/UIManagement/UIManager.h"

namespace game {

/// The registry of the main popups and bars. Lives in the second scene once it has loaded.
class GameplayUIManager final : public UIManager<GameplayUIManager> {};

}  // namespace game
