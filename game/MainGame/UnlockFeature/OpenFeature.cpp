/*
 * Sets the object's visibility from the current experience level, then leaves the rest to the
 * level-change event, which can show the object but not hide it.
 */
#include "game/MainGame/UnlockFeature/OpenFeature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void OpenFeature::Init() {
    UnlockIfRequired();
    levelChange_ =
        ExperienceLevelManager::OnLevelChange.Add([weak = engine::Weak<OpenFeature>(this)](int level) {
            // The event may outlive the gate, so the handler goes through a Weak.
            if (OpenFeature* gate = weak.Get()) gate->OnLevelChange(level);
        });
}

void OpenFeature::UnlockIfRequired() {
    SetFeature(CanSetToAvailable());
}

bool OpenFeature::CanSetToAvailable() const {
    return DataManager::ExperienceLevel() >= unlockLevel;
}

void OpenFeature::OnLevelChange(int level) {
    if (level != unlockLevel || _isUnlocked) return;
    _isUnlocked = true;
    SetFeature(true);
}

}  // namespace game
