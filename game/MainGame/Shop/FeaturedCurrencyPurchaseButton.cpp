#include "game/MainGame/Shop/FeaturedCurrencyPurchaseButton.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"

namespace game {

int FeaturedCurrencyPurchaseButton::StrikeOutPrice(int cost, int discountPercent) {
    // The price before the card's "n% Sale": the cost is what is left after n % off. A card authored
    // without a discount, or with all of it off, shows its own price rather than dividing by zero.
    if (discountPercent <= 0 || discountPercent >= 100) return cost;
    return cost * 100 / (100 - discountPercent);
}

void FeaturedCurrencyPurchaseButton::ShowButton(std::function<void()> successAction) {
    SetData(RequireData<CurrencyPurchaseDataSO>("a currency price").currencyData);
    if (engine::Text* text = _strikeOutCurrencyText.Get())
        text->SetText(std::to_string(StrikeOutPrice(_costdata.quantity, discountPercent)));
    if (engine::Image* image = _strikeoutCurrencyImage.Get())
        image->SetSprite(engine::SpriteLibrary::Get(_costdata.Id()));
    if (engine::GameObject* strike = _strikeoutGO.Get()) strike->SetActive(true);
    BasePurchaseButton::ShowButton(std::move(successAction));
}

void FeaturedCurrencyPurchaseButton::HideButton() {
    if (engine::GameObject* strike = _strikeoutGO.Get()) strike->SetActive(false);
    BasePurchaseButton::HideButton();
}

void FeaturedCurrencyPurchaseButton::OnButtonClick() {
    Pay([weak = engine::Weak<FeaturedCurrencyPurchaseButton>(this)](bool paid) {
        FeaturedCurrencyPurchaseButton* self = weak.Get();
        if (!paid || self == nullptr) return;
        PlayClickSound();
        self->OnSuccessAction();
    });
}

}  // namespace game
