/*
 * Looks up the kind's level, shows or hides the object by the current level, then waits for level
 * changes. Both paths end in SetFeature, which activates the object before running its action.
 * Until Initialize has run, the unlock level is 0 and the gate counts as open.
 */
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

int UnlockFeature::GetUnlockLevel(UNLOCK_TYPE type) {
    // BUBBLE, CORE_BACK_BUTTON, CORE_TASK_BUTTON, SETTINGS, SHOP, STORAGE, ENERGY_VIEW, SHOP_META
    static constexpr std::array<int, 8> levels{5, 0, 0, 3, 5, 3, 2, 5};
    int value = static_cast<int>(type);
    if (value < 1 || value > static_cast<int>(levels.size())) return 0;
    // Kinds count from 1 and the table from 0: STORAGE is 6, so it reads levels[5], which is 3.
    // BLOCK and NONE have already left with 0.
    return levels[value - 1];
}

void UnlockFeature::Initialize() {
    _unlockLevel = GetUnlockLevel(_featureUnlockType);
    RefreshFeature();
    levelChange_ =
        ExperienceLevelManager::OnLevelChange.Add([weak = engine::Weak<UnlockFeature>(this)](int level) {
            if (UnlockFeature* gate = weak.Get()) gate->OnLevelChange(level);
        });
}

bool UnlockFeature::CanUnlock() const {
    return DataManager::ExperienceLevel() >= _unlockLevel;
}

void UnlockFeature::SetFeature(bool isActive) {
    gameObject().SetActive(isActive);
    if (!isActive) return;
    if (BaseUnlockAction* action = unlockAction.Get())
        action->ExecuteAction(UnlockTypeName(_featureUnlockType));
}

void UnlockFeature::OnLevelChange(int level) {
    if (level != _unlockLevel || _isUnlocked) return;
    _isUnlocked = true;  // first: the action may raise the level again
    SetFeature(true);
}

void UnlockFeature::RefreshFeature() {
    bool unlocked = CanUnlock();
    SetFeature(unlocked);
    _isUnlocked = unlocked;
}

}  // namespace game
