/*
 * Lets one tap through to the wrapped purchase button, then stays locked until SetCanClick(true)
 * comes again. The lock picture follows _canClick, and PlayUnlockAnimation opens the button only
 * after its animation, or at once when none can play.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPurchaseButton.h"

#include "game/MainGame/FX/AnimationHandler.h"

namespace game {

void TreasureHuntPurchaseButton::SetCanClick(bool canClick) {
    _canClick = canClick;
    if (engine::GameObject* lock = _lockGO.Get()) lock->SetActive(!canClick);
    engine::Animator* idle = animator.Get();
    if (canClick && idle != nullptr && gameObject().activeInHierarchy() && idle->HasState(idelAnimationID))
        idle->Play(idelAnimationID);
}

void TreasureHuntPurchaseButton::OnButtonClick() {
    if (!_canClick) return;
    // Locks before paying, so a second tap while the payment runs stops at the check above.
    SetCanClick(false);
    if (BasePurchaseButton* purchase = _purchaseButton.Get()) purchase->OnButtonClick();
}

void TreasureHuntPurchaseButton::PlayUnlockAnimation() {
    SetCanClick(false);
    engine::Animator* unlock = animator.Get();
    engine::Weak<TreasureHuntPurchaseButton> weak(this);
    // The weak reference makes the callback do nothing if the card is gone before the animation
    // ends.
    auto open = [weak] {
        if (TreasureHuntPurchaseButton* self = weak.Get()) self->SetCanClick(true);
    };
    AnimationHandler* handler = AnimationHandler::Instance();
    if (unlock == nullptr || handler == nullptr || !unlock->HasState(unlockAnimationID)) {
        open();
        return;
    }
    unlock->Play(unlockAnimationID);
    handler->WaitAndCall(*unlock, unlockAnimationID, open);
}

}  // namespace game
