/*
 * Passes a press of the single-slot button to the storage and shows the price it is given; the
 * click sound does not depend on whether a slot was added.
 */
#include "game/MainGame/Systems/Storage/SlotPurchaseView.h"

#include <string>

#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void SlotPurchaseView::OnPurchaseSlot() {
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->AddSingleSlot();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void SlotPurchaseView::UpdatePriceText(int price) {
    if (engine::Text* text = priceText.Get()) text->SetText(std::to_string(price));
}

}  // namespace game
