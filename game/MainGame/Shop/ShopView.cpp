#include "game/MainGame/Shop/ShopView.h"

namespace game {

void ShopView::OpenPopupOnContent(const std::string& itemId) {
    ++contentRequestCount;
    if (!IsActive()) ShowView();
    focusedContentId = itemId;
}

}  // namespace game
