#include "game/MainGame/Shop/IAPPurchaseButton.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

void IAPPurchaseButton::BindItem(const std::string& itemName) {
    order.itemName = itemName;
    PurchaseFlow* flow = PurchaseFlow::Instance();
    if (engine::Text* text = _iapPriceText.Get())
        text->SetText(flow != nullptr ? flow->GetPriceLabel(itemName) : "");
}

void IAPPurchaseButton::BindFromOwnData() {
    BindItem(RequireData<IAPPurchaseDataSO>("a store item").itemName);
    // Saved with the intent before the store is asked: what the card shows is what is credited.
    order.rewards = cardRewards;
    if (order.rewards.empty() && dealInfo) order.rewards.push_back(dealInfo->rewardData);
}

void IAPPurchaseButton::ShowButton(std::function<void()> successAction) {
    BindFromOwnData();
    BasePurchaseButton::ShowButton(std::move(successAction));
}

void IAPPurchaseButton::OnButtonClick() {
    PlayClickSound();
    Buy({});
}

void IAPPurchaseButton::TellNotBought(const std::string& text) const {
    ToastMessageHandler* toasts = ToastMessageHandler::Instance();
    if (toasts == nullptr || text.empty()) return;
    toasts->PlayImageToastMessageAnimation(transform().position(), nullptr, text);
}

void IAPPurchaseButton::Buy(std::function<void(const std::string&)> onFailed) {
    PurchaseFlow* flow = PurchaseFlow::Instance();
    if (flow == nullptr) {
        engine::Log::Warning("purchase: no purchase flow for \"" + order.itemName + "\"");
        if (onFailed)
            onFailed(PurchaseFlow::kUnknownItemText);
        else
            TellNotBought(PurchaseFlow::kUnknownItemText);
        return;
    }
    // One purchase at a time per button: a second press while the store answers buys nothing twice.
    if (buying_) return;
    buying_ = true;
    engine::Weak<IAPPurchaseButton> weak(this);
    flow->Buy(
        order,
        [weak] {
            if (IAPPurchaseButton* self = weak.Get()) {
                self->buying_ = false;
                self->OnSuccessAction();
            }
        },
        [weak, onFailed = std::move(onFailed)](const std::string& text) {
            IAPPurchaseButton* self = weak.Get();
            if (self != nullptr) self->buying_ = false;
            // A declined or cancelled payment is said where the player pressed, unless the caller says it.
            if (onFailed)
                onFailed(text);
            else if (self != nullptr)
                self->TellNotBought(text);
        });
}

}  // namespace game
