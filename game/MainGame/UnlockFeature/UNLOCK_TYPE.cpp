/*
 * Turns a gate's kind into the text its unlock action receives. ShowViewUnlockAction uses that
 * text as its preference key, so changing a string here would make a popup already shown appear
 * again.
 */
#include "game/MainGame/UnlockFeature/UNLOCK_TYPE.h"

namespace game {

std::string UnlockTypeName(UNLOCK_TYPE type) {
    switch (type) {
        case UNLOCK_TYPE::BLOCK:
            return "BLOCK";
        case UNLOCK_TYPE::NONE:
            return "NONE";
        case UNLOCK_TYPE::BUBBLE:
            return "BUBBLE";
        case UNLOCK_TYPE::CORE_BACK_BUTTON:
            return "CORE_BACK_BUTTON";
        case UNLOCK_TYPE::CORE_TASK_BUTTON:
            return "CORE_TASK_BUTTON";
        case UNLOCK_TYPE::SETTINGS:
            return "SETTINGS";
        case UNLOCK_TYPE::SHOP:
            return "SHOP";
        case UNLOCK_TYPE::STORAGE:
            return "STORAGE";
        case UNLOCK_TYPE::ENERGY_VIEW:
            return "ENERGY_VIEW";
        case UNLOCK_TYPE::SHOP_META:
            return "SHOP_META";
    }
    // Reached by a value outside the enum: 42 gives "42".
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
