/*
 * Keeps one flag and mirrors it on the off object. Each way of flipping goes through SetButton;
 * OnClick alone adds the sound and the callback, so code can change the state silently.
 */
#include "game/MainGame/UI/Widgets/ToggleButton.h"

#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void ToggleButton::SetButton(bool isEnable) {
    currentState = isEnable;
    if (engine::GameObject* off = offButton.Get()) off->SetActive(!isEnable);
}

void ToggleButton::ToggleState() {
    SetButton(!currentState);
}

void ToggleButton::SetToggle() {
    SetButton(!currentState);
}

void ToggleButton::OnClick() {
    SetButton(!currentState);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // Last: the listener may switch this screen off.
    if (_onClick) _onClick(currentState);
}

}  // namespace game
