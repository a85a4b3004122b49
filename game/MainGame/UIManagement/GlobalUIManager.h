#pragma once
#include "game/MainGame/UIManagement/UIManager.h"

namespace game {

/// The registry of the loading, transition, network-error and in-game loading views. One per start-up scene,
/// for the whole run.
class GlobalUIManager final : public UIManager<GlobalUIManager> {};

}  // namespace game
