#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

void BaseView::ShowView() {
    gameObject().SetActive(true);
}

void BaseView::HideView(std::function<void()> onHidden) {
    gameObject().SetActive(false);
    if (onHidden) onHidden();
}

bool BaseView::IsActive() const {
    return gameObject().activeInHierarchy();
}

}  // namespace game
