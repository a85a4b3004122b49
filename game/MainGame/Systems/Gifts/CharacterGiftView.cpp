#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"

namespace game {

void CharacterGiftView::SetInteractable(bool value) {
    interactable_ = value;
    if (engine::Button* pressed = button.Get()) pressed->interactable = value;
}

}  // namespace game
