/*
 * Plays the click sound and runs whatever action was registered last; a click before any
 * registration only makes the sound. The button is built inactive, and the offer's handler shows
 * it and registers the action.
 */
#include "game/MainGame/IAPOffers/ChristmasOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void ChristmasOfferButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (onClick_) onClick_();
}

ChristmasOfferButton& ChristmasOfferButton::Template(engine::GameObject& panel, engine::Vector2 position) {
    engine::Button& button =
        PopupBuilder::LabelledButton(panel, "ChristmasOfferButton", "Holiday", position, {118.0f, 96.0f},
                                     engine::Color(0.75f, 0.20f, 0.22f, 1.0f), {});
    ChristmasOfferButton& offer = button.gameObject().AddComponent<ChristmasOfferButton>();
    // The weak handle makes a click do nothing once the component is gone, where a raw pointer
    // would dangle.
    button.onClick.AddListener(&offer, [weak = engine::Weak<ChristmasOfferButton>(&offer)] {
        if (ChristmasOfferButton* target = weak.Get()) target->OnButtonClick();
    });
    button.gameObject().SetActive(false);
    return offer;
}

}  // namespace game
