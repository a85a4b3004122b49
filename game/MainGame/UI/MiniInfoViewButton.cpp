/*
 * Runs one button of the info bar, from setup through tap to hiding. ShowButton stores the action
 * and re-arms the button, and OnButtonClick consults isClick and canMultipleClick before running
 * that action. Text and icon are optional, so the setters and getters do without a missing
 * component.
 */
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
    engine::Image* icon = _currencyImage.Get();
    if (icon == nullptr) return;
    // Worked out before the move below, which may leave sprite null.
    const bool shown = sprite != nullptr;
    icon->SetSprite(std::move(sprite));
    if (icon->gameObject().activeSelf() != shown) icon->gameObject().SetActive(shown);
}

void MiniInfoViewButton::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void MiniInfoViewButton::OnButtonClick() {
    if (isClick && !canMultipleClick) return;
    // Set before the action runs: if the action calls ShowButton, the mark stays cleared
    // afterwards and the newly set up button accepts its first tap.
    isClick = true;
    // A copy: the action may set this very button up again.
    std::function<void()> action = onClickAction;
    if (action) action();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

std::string MiniInfoViewButton::Text() const {
    const engine::Text* label = _text.Get();
    return label == nullptr ? std::string() : label->text();
}

std::string MiniInfoViewButton::IconName() const {
    const engine::Image* icon = _currencyImage.Get();
    if (icon == nullptr || !icon->gameObject().activeSelf() || icon->sprite() == nullptr) return {};
    return icon->sprite()->Name();
}

}  // namespace game
