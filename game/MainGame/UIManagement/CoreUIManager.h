#pragma once
#include "game/MainGame/UIManagement/UIManager.h"

namespace game {

/// The registry of the board's views. Exists only while the board is built.
class CoreUIManager final : public UIManager<CoreUIManager> {};

}  // namespace game
