#include "game/MainGame/LumaroMeta/Scripts/Environment/EnvironmentButton.h"

#include "engine/ui/Button.h"

namespace game {

void EnvironmentButton::OnEnvironmentButtonClick() {
    if (onEnvironmentSwitch) onEnvironmentSwitch(environmentType);
}

void EnvironmentButton::SetActive(bool active) {
    if (engine::GameObject* mark = activeObject.Get()) mark->SetActive(active);
    // The tab of the environment on show has nothing to switch to: it takes no taps.
    if (engine::Button* tap = GetComponent<engine::Button>()) tap->interactable = !active;
    Show(active ? activeSprite : inactiveSprite, false);
}

void EnvironmentButton::SetLocked() {
    Show(lockSprite, true);
    if (engine::Button* tap = GetComponent<engine::Button>())
        tap->interactable = true;  // it answers "Locked"
    if (engine::GameObject* mark = activeObject.Get()) mark->SetActive(false);
}

void EnvironmentButton::Show(const engine::SpritePtr& sprite, bool locked) {
    if (engine::GameObject* padlock = lockObject.Get()) padlock->SetActive(locked);
    if (engine::Image* image = environmentImage.Get()) image->SetSprite(sprite);
}

}  // namespace game
