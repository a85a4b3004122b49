#include "game/MainGame/Shop/ShopView.h"

#include "engine/ui/Button.h"

namespace game {

void ShopView::OpenPopupOnContent(const std::string& itemId) {
    ++contentRequestCount;
    if (!IsActive()) ShowView();
    focusedContentId = itemId;
}

std::function<void()> ShopView::GetFreeButtonAction() const {
    if (freeButton.Get() == nullptr) return nullptr;
    return [button = freeButton] {
        engine::GameObject* object = button.Get();
        if (engine::Button* press = object == nullptr ? nullptr : object->GetComponent<engine::Button>())
            press->Press();
    };
}

void ShopView::SetCloseButton(bool flag) {
    if (engine::GameObject* button = closeButton.Get()) button->SetActive(flag);
}

}  // namespace game
