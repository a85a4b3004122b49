#include "game/MainGame/Shop/StackAdPurchaseButton.h"

#include "game/MainGame/Shop/PurchaseAdFlow.h"

namespace game {

void StackAdPurchaseButton::OnButtonClick() {
    PlayClickSound();
    PurchaseAdFlow::Run(*this, rewardAdPlaceType, {},
                        [weak = engine::Weak<StackAdPurchaseButton>(this)] {
                            if (StackAdPurchaseButton* self = weak.Get()) {
                                self->OnSuccessAction();
                                PlayClickSound();
                            }
                        },
                        {});
}

}  // namespace game
