/*
 * Charges a wallet amount for a card. ShowButton copies the cost out of the purchase data into
 * _costdata, SetData displays it, and a click charges that same copy through Pay. The wallet's
 * answer then decides between the success path and onPayFail.
 */
#include "game/MainGame/Shop/CurrencyPurchaseButton.h"

#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"

namespace game {

void CurrencyPurchaseButton::ShowButton(std::function<void()> successAction) {
    BasePurchaseButton::ShowButton(std::move(successAction));
    // The purchase data must be set by now: a missing one or one of another kind throws
    // ContentError.
    SetData(RequireData<CurrencyPurchaseDataSO>("a currency price").currencyData);
}

void CurrencyPurchaseButton::SetData(const RewardData& cost) {
    _costdata = cost;
    if (engine::Image* image = _currencyImage.Get()) image->SetSprite(engine::SpriteLibrary::Get(cost.Id()));
    if (engine::Text* text = _costText.Get()) text->SetText(std::to_string(cost.quantity));
}

void CurrencyPurchaseButton::Pay(std::function<void(bool)> paid) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) {
        // With no wallet the payment counts as refused, so the caller still gets its answer.
        paid(false);
        return;
    }
    wallet->SubtractRewardValue(_costdata.Id(), _costdata.quantity, true, std::move(paid));
}

void CurrencyPurchaseButton::OnButtonClick() {
    Pay([weak = engine::Weak<CurrencyPurchaseButton>(this)](bool paid) {
        CurrencyPurchaseButton* self = weak.Get();
        // If the button is gone when the answer comes, neither the success path nor onPayFail
        // runs.
        if (self == nullptr) return;
        if (!paid) {
            if (self->onPayFail) self->onPayFail();
            return;
        }
        self->OnSuccessAction();
        PlayClickSound();
    });
}

}  // namespace game
