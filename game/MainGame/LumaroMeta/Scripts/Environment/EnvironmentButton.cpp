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
    if (active)
        Show(activeSprite, 1.4f, {0.0f, 45.0f, 0.0f});
    else
        Show(inactiveSprite, 1.0f, {0.0f, -10.0f, 0.0f});
}

void EnvironmentButton::SetLocked() {
    Show(lockSprite, 1.0f, {0.0f, 0.0f, 0.0f});
    if (engine::Button* tap = GetComponent<engine::Button>())
        tap->interactable = true;  // it answers "Locked"
    if (engine::GameObject* mark = activeObject.Get()) mark->SetActive(false);
}

void EnvironmentButton::Show(const engine::SpritePtr& sprite, float scale, engine::Vector3 position) {
    engine::Image* image = environmentImage.Get();
    if (image == nullptr) return;
    image->SetSprite(sprite);
    image->transform().SetLocalScale({scale, scale, 1.0f});
    image->transform().SetLocalPosition(position);
}

}  // namespace game
