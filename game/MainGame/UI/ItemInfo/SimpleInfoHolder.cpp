/*
 * Shows one item's picture and turns a tap into a request to open the popup on that item. Both tap
 * entry points go through Click, which hands the stored click a continuation, so whoever supplied
 * the click decides when, or whether, the popup opens.
 */
#include "game/MainGame/UI/ItemInfo/SimpleInfoHolder.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void SimpleInfoHolder::Init(const std::string& itemId, ClickAction onClick) {
    _itemId = itemId;
    _onClick = std::move(onClick);
    ShowHolder();
    SetItemImage(SpriteHandler::PictureOf(itemId));
}

void SimpleInfoHolder::ShowHolder() {
    gameObject().SetActive(true);
}

void SimpleInfoHolder::SetItemImage(engine::SpritePtr sprite) {
    if (engine::Image* image = _itemImage.Get()) image->SetSprite(std::move(sprite));
}

void SimpleInfoHolder::SetNextArrowActive(bool active) {
    if (engine::GameObject* arrow = _nextArrowGO.Get()) arrow->SetActive(active);
}

// Only hides: the id and the click stay stored until the next Init replaces them.
void SimpleInfoHolder::ResetHolder() {
    gameObject().SetActive(false);
}

void SimpleInfoHolder::OnClick() {
    Click(false);
    engine::Log::Info("OnClick");
}

void SimpleInfoHolder::OnClickInTutorial() {
    Click(true);
    engine::Log::Info("OnClickInTutorial");
}

void SimpleInfoHolder::Click(bool keepItemUnlocked) {
    if (!_onClick) return;
    // The popup may close and reopen this very holder: keep the id, not the holder.
    _onClick([itemId = _itemId, keepItemUnlocked] {
        // Looked up when the continuation runs, not at the tap; with no handler by then, nothing
        // opens.
        if (InfoPopupHandler* popup = InfoPopupHandler::Instance())
            popup->ShowItemInfoView(itemId, keepItemUnlocked);
    });
}

}  // namespace game
