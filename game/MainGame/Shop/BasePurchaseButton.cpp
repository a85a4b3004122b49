/*
 * Holds the steps the purchase buttons share: keeping the card's data and callbacks, wiring the UI
 * click, and running the success path. A click reaches the virtual OnButtonClick, so a derived
 * kind takes its payment there and calls OnSuccessAction once it is paid.
 */
#include "game/MainGame/Shop/BasePurchaseButton.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void BasePurchaseButton::ShowButton(std::function<void()> successAction) {
    onSuccessAction = std::move(successAction);
    gameObject().SetActive(true);
}

void BasePurchaseButton::HideButton() {
    gameObject().SetActive(false);
}

void BasePurchaseButton::SetInteraction(bool interactable) {
    if (engine::Button* target = button.Get()) target->interactable = interactable;
}

// Takes no payment at all, so a kind that costs something has to override it. It does not look at
// the interactable flag either, which sits on the UI button alone.
void BasePurchaseButton::OnButtonClick() {
    PlayClickSound();
    OnSuccessAction();
}

// Also replaces purchaseDataSO, so call it before a ShowButton that reads the price from there.
void BasePurchaseButton::SetDealInfo(const game::DealInfo& deal, const LocalDealPlayerData& playerData) {
    dealInfo = deal;
    dealPlayerData = playerData;
    purchaseDataSO = deal.purchaseDataSO;
}

void BasePurchaseButton::OnSuccessAction() {
    if (onSuccessAction) onSuccessAction();
    // A button without deal records still raises the event, with default-constructed ones.
    if (onPurchaseSuccessEvent)
        onPurchaseSuccessEvent(dealInfo.value_or(game::DealInfo{}),
                               dealPlayerData.value_or(LocalDealPlayerData{}));
}

void BasePurchaseButton::OnSuccessEvent() {
    if (onSuccessAction) onSuccessAction();
}

void BasePurchaseButton::BindClick() {
    engine::Button* target = button.Get();
    if (target == nullptr) return;
    target->onClick.AddListener(this, [weak = engine::Weak<BasePurchaseButton>(this)] {
        if (BasePurchaseButton* self = weak.Get()) self->OnButtonClick();
    });
}

void BasePurchaseButton::PlayClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
