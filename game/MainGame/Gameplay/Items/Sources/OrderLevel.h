#pragma once
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

namespace game {

/// The number of the current order level, which picks every spawn table and
/// cooldown schedule; 1 while no order level is loaded.
inline int CurrentOrderLevel() {
    CoreLevelManager* levels = CoreLevelManager::Instance();
    return levels == nullptr ? 1 : levels->CurrentLevelNo();
}

}  // namespace game
