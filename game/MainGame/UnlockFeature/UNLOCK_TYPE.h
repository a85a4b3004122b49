#pragma once
#include <string>

namespace game {

/// The kinds of gated features. Stored and authored as their integer:
/// never change a value, only add new ones.
enum class UNLOCK_TYPE : int {
    BLOCK = -1,
    NONE = 0,
    BUBBLE = 1,
    CORE_BACK_BUTTON = 2,
    CORE_TASK_BUTTON = 3,
    SETTINGS = 4,
    SHOP = 5,
    STORAGE = 6,
    ENERGY_VIEW = 7,
    SHOP_META = 8,
};

/// The member's name ("STORAGE"); the number as text for a value with no name.
std::string UnlockTypeName(UNLOCK_TYPE type);

}  // namespace game
