/*
 * Runs a card whose deal has limited stock. SetView stores the deal and its record, picks one
 * button for the way of paying and lets ShowStock choose between the buyable and the sold-out
 * look. A successful payment comes back through SuccessAction to OnPurchased, which lowers the
 * stock, redraws the card, credits the reward unless the store does so, and starts the flight. The
 * current button links these steps, so SetView must come before them.
 */
#include "game/MainGame/Shop/StackShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ShopView.h"

namespace game {

void StackShopItem::SetView(const DealInfo& deal, const LocalDealPlayerData& record) {
    dealInfo = deal;
    dealPlayerData = record;
    if (engine::Image* image = _rewardImage.Get())
        image->SetSprite(ShopView::ItemSprite(deal.rewardData.Id()));
    if (engine::Text* amount = rewardAmountText_.Get())
        amount->SetText("x" + std::to_string(deal.rewardData.quantity));
    if (engine::Text* text = _stockText.Get())
        text->SetText("Left : " + std::to_string(record.availableStock));
    // Cleared first because the loop takes a button only while none is current; a leftover from an
    // earlier deal would keep the new one from being chosen.
    _currentPurchaseButton = nullptr;
    const PurchaseType kind =
        deal.purchaseDataSO != nullptr ? deal.purchaseDataSO->PurchaseType() : PurchaseType::None;
    for (const engine::Weak<BasePurchaseButton>& weak : purchaseButtons) {
        BasePurchaseButton* button = weak.Get();
        if (button == nullptr) continue;
        // Only the first live button of the kind is shown; a second one of the same kind is hidden
        // like the rest.
        if (button->PurchaseType() == kind && _currentPurchaseButton.Get() == nullptr) {
            button->SetDealInfo(deal, record);
            button->ShowButton(SuccessAction());
            _currentPurchaseButton = button;
        } else {
            button->HideButton();
        }
    }
    // Comes after the loop, since the loop shows the button even at zero stock and this call hides
    // it again.
    ShowStock(record.availableStock);
}

std::function<void()> StackShopItem::SuccessAction() {
    return [weak = engine::Weak<StackShopItem>(this)] {
        if (StackShopItem* self = weak.Get()) self->OnPurchased();
    };
}

// Switches button, stock text and sold-out mark together. With one left, a purchase calls this
// with 0: button and text go, the mark appears. A later call with a positive count brings them
// back.
void StackShopItem::ShowStock(int left) {
    BasePurchaseButton* current = _currentPurchaseButton.Get();
    engine::Text* text = _stockText.Get();
    engine::GameObject* soldOut = _outOfStock.Get();
    if (left <= 0) {
        if (current != nullptr) current->HideButton();
        if (text != nullptr) text->gameObject().SetActive(false);
        if (soldOut != nullptr) soldOut->SetActive(true);
    } else {
        if (current != nullptr) current->ShowButton(SuccessAction());
        if (text != nullptr) text->gameObject().SetActive(true);
        if (soldOut != nullptr) soldOut->SetActive(false);
    }
}

void StackShopItem::OnPurchased() {
    // The stock function's answer wins when one is set; without it the card counts down its own
    // copy, so 3 becomes 2.
    const int left = GetReducedStock ? GetReducedStock(dealInfo.dealId) : dealPlayerData.availableStock - 1;
    dealPlayerData.availableStock = left;
    // The button holds its own record from SetDealInfo, so it has to be given the new count as
    // well.
    if (BasePurchaseButton* current = _currentPurchaseButton.Get()) current->dealPlayerData = dealPlayerData;
    if (engine::Text* text = _stockText.Get()) text->SetText("Left : " + std::to_string(left));
    ShowStock(left);
    // A store purchase is credited by the purchase flow when the store delivers it.
    if (!IsPackOfType(PurchaseType::IAP))
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(dealInfo.rewardData, true);
    engine::Image* image = _rewardImage.Get();
    ShopView::PlayRewardPurchasedAnimation(
        dealInfo.rewardData, image != nullptr ? image->transform().position() : transform().position());
}

// Every button gets the event, not just the current one, so it still holds when a later SetView
// picks another kind.
void StackShopItem::SetPurchaseSuccessEvent(BasePurchaseButton::PurchaseEvent event) {
    for (const engine::Weak<BasePurchaseButton>& weak : purchaseButtons)
        if (BasePurchaseButton* button = weak.Get()) button->SetOnSuccessEvent(event);
}

// A deal without purchase data matches no kind, not even None.
bool StackShopItem::IsPackOfType(PurchaseType kind) const {
    return dealInfo.purchaseDataSO != nullptr && dealInfo.purchaseDataSO->PurchaseType() == kind;
}

BasePurchaseButton* StackShopItem::GetButtonOfType(PurchaseType kind) const {
    for (const engine::Weak<BasePurchaseButton>& weak : purchaseButtons)
        if (BasePurchaseButton* button = weak.Get(); button != nullptr && button->PurchaseType() == kind)
            return button;
    // May still be null, when the list is empty or its first button is gone.
    return purchaseButtons.empty() ? nullptr : purchaseButtons.front().Get();
}

void StackShopItem::OnInfoButtonClick() {
    if (InfoPopupHandler* info = InfoPopupHandler::Instance())
        info->ShowItemInfoView(dealInfo.rewardData.Id(), false);
}

}  // namespace game
