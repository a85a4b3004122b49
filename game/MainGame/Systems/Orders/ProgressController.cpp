/*
 * Decides whether an order level may offer orders at the player's current XP level; a level
 * without an entry is open.
 */
#include "game/MainGame/Systems/Orders/ProgressController.h"

#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

bool ProgressController::CanGenerateOrderForLevel(int level) const {
    int xpLevel = DataManager::ExperienceLevel();
    for (const Progress& entry : progressList)
        if (entry.level == level && xpLevel < entry.experienceLevel) return false;
    return true;
}

}  // namespace game
