#include "game/MainGame/UI/Loading/BufferingScreen.h"

#include "engine/core/GameObject.h"

namespace game {

void BufferingScreen::ShowView() {
    gameObject().SetActive(true);
}

void BufferingScreen::HideView(std::function<void()>) {
    gameObject().SetActive(false);
}

}  // namespace game
