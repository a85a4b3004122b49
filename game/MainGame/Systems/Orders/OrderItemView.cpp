/*
 * Ties one order item to its picture on a card. SetView subscribes to the item and paints its
 * current state; after that each report from the item comes back through OnItemReady and recolours
 * the background.
 */
#include "game/MainGame/Systems/Orders/OrderItemView.h"

#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Orders/OrderItem.h"

namespace game {

void OrderItemView::SetView(OrderItem& item) {
    itemId = item.ItemId();
    engine::Weak<OrderItemView> weak(this);
    const OrderItem* bound = &item;
    // The view is held weakly but the item by plain pointer, so the item must outlive its
    // callback. Init replaces any earlier callback: an item reports to the view bound last.
    item.Init([weak, bound] {
        if (OrderItemView* view = weak.Get()) view->OnItemReady(bound->isReady);
    });
    if (engine::GameObject* tick = orderRightCompleteTick.Get()) tick->SetActive(false);
    if (engine::Image* image = _itemImage.Get()) image->SetSprite(SpriteHandler::PictureOf(itemId));
    OnItemReady(item.isReady);
}

void OrderItemView::OnItemReady(bool ready) {
    showingReady_ = ready;
    if (engine::Image* background = orderItemBackground.Get())
        background->color = ready ? completedBG : defaultBG;
}

void OrderItemView::ResetBackground() {
    // Only the look turns ready; the item's own isReady stays untouched.
    if (showingReady_) return;
    OnItemReady(true);
    SetInteraction(true);
}

void OrderItemView::SetInteraction(bool value) {
    if (engine::Button* button = orderButton.Get()) button->interactable = value;
}

void OrderItemView::OnItemInfoClick() {
    if (InfoPopupHandler* popup = InfoPopupHandler::Instance()) popup->ShowItemInfoView(itemId, false);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
