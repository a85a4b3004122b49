/*
 * Shows a stock card's currency price and runs its payment. The result of Pay decides whether the
 * click sound and the card's success step follow.
 */
#include "game/MainGame/Shop/StackCurrencyPurchaseButton.h"

#include <utility>

#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"

namespace game {

void StackCurrencyPurchaseButton::ShowButton(std::function<void()> successAction) {
    // Reads the price from the purchase data, which the card must therefore have handed over
    // before it calls ShowButton.
    SetData(RequireData<CurrencyPurchaseDataSO>("a currency price").currencyData);
    BasePurchaseButton::ShowButton(std::move(successAction));
}

void StackCurrencyPurchaseButton::OnButtonClick() {
    Pay([weak = engine::Weak<StackCurrencyPurchaseButton>(this)](bool paid) {
        StackCurrencyPurchaseButton* self = weak.Get();
        if (!paid || self == nullptr) return;
        PlayClickSound();
        self->OnSuccessAction();
    });
    if (_costdata.Id() == CurrencyConstants::GEM)
        CurrencyAnalyticsHandler::GemSpent(kGemSpentLocation, DataManager::ExperienceLevel());
}

}  // namespace game
