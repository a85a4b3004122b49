#include "game/MainGame/UI/MiniInfoViewButton.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void MiniInfoViewButton::ShowButton(std::function<void()> action, bool multipleClick) {
    onClickAction = std::move(action);
    canMultipleClick = multipleClick;
    isClick = false;
    SetActive(true);
}

void MiniInfoViewButton::SetText(const std::string& text) {
    if (engine::Text* label = _text.Get()) label->SetText(text);
}

void MiniInfoViewButton::SetImage(engine::SpritePtr sprite) {
    if (engine::Image* icon = _currencyImage.Get()) icon->SetSprite(std::move(sprite));
}

void MiniInfoViewButton::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void MiniInfoViewButton::OnButtonClick() {
    if (isClick && !canMultipleClick) return;
    isClick = true;
    // A copy: the action may set this very button up again.
    std::function<void()> action = onClickAction;
    if (action) action();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
