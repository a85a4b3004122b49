#include "game/MainGame/Shop/IAPPurchaseButton.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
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
    order.rewards.clear();
    if (dealInfo) order.rewards.push_back(dealInfo->rewardData);
}

void IAPPurchaseButton::ShowButton(std::function<void()> successAction) {
    BindFromOwnData();
    BasePurchaseButton::ShowButton(std::move(successAction));
}

void IAPPurchaseButton::OnButtonClick() {
    PlayClickSound();
    Buy({});
}

void IAPPurchaseButton::Buy(std::function<void(const std::string&)> onFailed) {
    PurchaseFlow* flow = PurchaseFlow::Instance();
    if (flow == nullptr) {
        engine::Log::Warning("purchase: no purchase flow for \"" + order.itemName + "\"");
        if (onFailed) onFailed(PurchaseFlow::kUnknownItemText);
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
            if (IAPPurchaseButton* self = weak.Get()) self->buying_ = false;
            if (onFailed) onFailed(text);
        });
}

}  // namespace game
