/*
 * Turns one slot's press into a call to the popup: Show stores the item id and the callback, Awake
 * routes the button to OnRewardClick, and that passes the slot itself back so the popup can move
 * the highlight and later read rewardId.
 */
#include "game/MainGame/UI/RewardSelection/RewardView.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void RewardView::Awake() {
    engine::Weak<RewardView> weak(this);
    if (engine::Button* pressed = button.Get())
        press_ = pressed->onClick.Add([weak] {
            if (RewardView* view = weak.Get()) view->OnRewardClick();
        });
}

void RewardView::Show(const std::string& itemId, std::function<void(RewardView&)> onSelect) {
    rewardId = ComponentId(itemId);
    _onRewardSelectAction = std::move(onSelect);
    if (engine::Image* image = _rewardImage.Get()) {
        image->SetSprite(SpriteHandler::PictureOf(itemId));
    }
    gameObject().SetActive(true);
}

void RewardView::OnRewardClick() {
    if (_onRewardSelectAction) _onRewardSelectAction(*this);
}

void RewardView::OnInfoClick() {
    if (InfoPopupHandler* popup = InfoPopupHandler::Instance())
        popup->ShowItemInfoView(rewardId.stringId, false);
}

// The flag is stored even when the highlight object is gone, so GreenBGShown reports the last
// value asked for.
void RewardView::SetGreenBG(bool value) {
    greenShown_ = value;
    if (engine::GameObject* green = _greenBGGO.Get()) green->SetActive(value);
}

}  // namespace game
