/*
 * Puts up and takes down a half-transparent black overlay by switching its own object on and off,
 * without going through the base view's opening and closing.
 */
#include "game/MainGame/UI/Loading/BufferingScreen.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void BufferingScreen::ShowView() {
    gameObject().SetActive(true);
}

void BufferingScreen::HideView(std::function<void()>) {
    gameObject().SetActive(false);
}

BufferingScreen& BufferingScreen::Template(engine::GameObject& canvas) {
    engine::GameObject& root =
        PopupBuilder::AnchoredPanel(canvas, "BufferingScreen", {0, 0}, {1, 1}, {0, 0, 0, 0.5f});
    BufferingScreen& view = root.AddComponent<BufferingScreen>();
    // Built switched off, so nothing is dimmed until ShowView.
    root.SetActive(false);
    return view;
}

}  // namespace game
