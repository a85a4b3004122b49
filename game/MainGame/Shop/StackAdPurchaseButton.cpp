#include "game/MainGame/Shop/StackAdPurchaseButton.h"

#include "game/MainGame/Shop/PurchaseAdFlow.h"
#include "game/MainGame/Shop/ShopHandler.h"

namespace game {

void StackAdPurchaseButton::OnButtonClick() {
    PlayClickSound();
    PurchaseAdFlow::Run(
        *this, rewardAdPlaceType, {},
        [weak = engine::Weak<StackAdPurchaseButton>(this)] {
            if (StackAdPurchaseButton* self = weak.Get()) {
                self->OnSuccessAction();
                PlayClickSound();
            }
        },
        {}, KeptReward());
}

PurchaseAdFlow::Kept StackAdPurchaseButton::KeptReward() const {
    // The card pays its reward into the wallet and takes one of the deal's stock.
    if (!dealInfo) return {};
    return {{dealInfo->rewardData}, {ShopHandler::kDealStockFeature, dealInfo->dealId, {}}};
}

}  // namespace game
