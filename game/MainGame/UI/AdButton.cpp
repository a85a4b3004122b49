/*
 * Shows the ad button's object unconditionally and sets whether the button responds, if it still
 * exists.
 */
#include "game/MainGame/UI/AdButton.h"

#include "engine/core/GameObject.h"

namespace game {

void AdButton::CheckForShowButton() {
    gameObject().SetActive(true);
}

void AdButton::SetInteractable(bool enabled) {
    if (engine::Button* button = _adButton.Get()) button->interactable = enabled;
}

}  // namespace game
