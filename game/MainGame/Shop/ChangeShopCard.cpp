/*
 * Links a flash-sale card's change button to FlashSaleHandler, which is looked up through
 * ShopHandler on each use and not kept.
 */
#include "game/MainGame/Shop/ChangeShopCard.h"

#include "game/MainGame/Shop/FlashSaleHandler.h"
#include "game/MainGame/Shop/ShopHandler.h"

namespace game {

void ChangeShopCard::Register() {
    ShopHandler* shop = ShopHandler::Instance();
    FlashSaleHandler* flash = shop != nullptr ? shop->GetDealData<FlashSaleHandler>() : nullptr;
    if (flash == nullptr) return;
    // Register can run from both the builder and Awake; this check keeps the button from being
    // listed twice.
    for (const engine::Weak<ChangeShopCard>& known : flash->changeCardButtonObjectList)
        if (known.Get() == this) return;
    flash->changeCardButtonObjectList.emplace_back(this);
}

void ChangeShopCard::OnButtonClick() {
    StackShopItem* card = _stackBaseShopItem.Get();
    ShopHandler* shop = ShopHandler::Instance();
    FlashSaleHandler* flash = shop != nullptr ? shop->GetDealData<FlashSaleHandler>() : nullptr;
    if (card == nullptr || flash == nullptr || !flash->CanChangeCards()) return;
    // The set's id is passed, not the deal's, since the handler replaces whichever deal that set
    // shows.
    flash->ChangeCard(card->dealInfo.setId);
}

}  // namespace game
