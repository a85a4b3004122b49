/*
 * Gates a button by level: CheckForUnlock stores whether the level reaches the kind's unlock
 * level, and a later SetActive(true) has no effect while that stored answer is false.
 */
#include "game/MainGame/UI/TopBar/AddButton.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {

int AddButton::GetUnlockLevel(UNLOCK_TYPE type) {
    return UnlockFeature::GetUnlockLevel(type);
}

void AddButton::CheckForUnlock(int level) {
    _isUnlocked = level >= UnlockLevel();
    SetActive(_isUnlocked);
}

void AddButton::SetActive(bool flag) {
    bool shown = flag && _isUnlocked;
    if (engine::Button* button = _button.Get()) button->interactable = shown;
    gameObject().SetActive(shown);
}

}  // namespace game
