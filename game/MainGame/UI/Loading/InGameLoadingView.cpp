/*
 * Builds a dimmed full-canvas overlay with one centred label and opens it with a given message
 * through the base view's ShowView.
 */
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void InGameLoadingView::Show(const std::string& message) {
    // Written before opening, so the overlay does not come up with the previous message.
    if (engine::Text* text = _loadingText.Get()) text->SetText(message);
    ShowView();
}

InGameLoadingView& InGameLoadingView::Template(engine::GameObject& canvas) {
    engine::GameObject& root =
        PopupBuilder::AnchoredPanel(canvas, "InGameLoadingView", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
    InGameLoadingView& view = root.AddComponent<InGameLoadingView>();
    view._loadingText = &PopupBuilder::AnchoredLabel(root, "Text", "", {0.1f, 0.45f}, {0.9f, 0.55f}, 30.0f,
                                                     {0.98f, 0.95f, 0.88f, 1.0f});
    // Stays hidden until Show is called.
    root.SetActive(false);
    return view;
}

}  // namespace game
