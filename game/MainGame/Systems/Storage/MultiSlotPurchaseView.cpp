/*
 * Passes a press of the pack button to the storage and shows the price it is given; the click
 * sound plays whatever comes of the press, even with no storage present.
 */
#include "game/MainGame/Systems/Storage/MultiSlotPurchaseView.h"

#include <string>

#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void MultiSlotPurchaseView::OnPurchaseSlot() {
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->AddMultiSlot();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void MultiSlotPurchaseView::UpdatePriceText(int price) {
    if (engine::Text* text = priceText.Get()) text->SetText(std::to_string(price));
}

}  // namespace game
