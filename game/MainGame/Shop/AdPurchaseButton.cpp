/*
 * Starts the rewarded-ad flow on a click and hands it callbacks for the attempt, the success and
 * the failure. They hold the button weakly, so a callback that arrives after the button is gone
 * does nothing.
 */
#include "game/MainGame/Shop/AdPurchaseButton.h"

#include "game/MainGame/Shop/PurchaseAdFlow.h"

namespace game {

void AdPurchaseButton::OnButtonClick() {
    engine::Weak<AdPurchaseButton> weak(this);
    PurchaseAdFlow::Run(
        *this, rewardAdPlaceType,
        [weak] {
            AdPurchaseButton* self = weak.Get();
            if (self != nullptr && self->onAdAttempt) self->onAdAttempt();
        },
        [weak] {
            if (AdPurchaseButton* self = weak.Get()) {
                self->OnSuccessAction();
                PlayClickSound();
            }
        },
        [weak] {
            AdPurchaseButton* self = weak.Get();
            if (self != nullptr && self->onAdFail) self->onAdFail();
        },
        kept);
}

}  // namespace game
