#include "game/MainGame/UI/Loading/InGameLoadingView.h"

namespace game {

void InGameLoadingView::Show(const std::string& message) {
    if (engine::Text* text = _loadingText.Get()) text->SetText(message);
    ShowView();
}

}  // namespace game
