/*
 * Builds a timed offer's home button with its caption and countdown, and passes clicks and the
 * window's end on to callbacks the offer supplies. Template must run first, since it creates the
 * clock that SetEndTime starts and the listener that leads to OnButtonClick.
 */
#include "game/MainGame/IAPOffers/IAPOfferButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// The end action is handed over to the clock; without a clock the call does nothing and the action
// is dropped.
void IAPOfferButton::SetEndTime(engine::DateTime end, std::function<void()> endAction) {
    if (RemainingTimerClock* clock = timerClock.Get()) clock->StartTimer(end, std::move(endAction));
}

void IAPOfferButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // No action is set until the offer activates, so an empty one is skipped and the click only
    // sounds.
    if (onClick_) onClick_();
}

IAPOfferButton& IAPOfferButton::Template(engine::GameObject& panel, const std::string& id,
                                         const std::string& caption, engine::Vector2 position) {
    engine::Button& button =
        PopupBuilder::LabelledButton(panel, id + "Button", caption, position, {118.0f, 96.0f},
                                     engine::Color(0.88f, 0.42f, 0.52f, 1.0f), {});
    engine::GameObject* holder = &button.gameObject();
    IAPOfferButton& offer = holder->AddComponent<IAPOfferButton>();
    offer.id = ComponentId(id);
    // The weak reference turns a click into nothing once the component is gone.
    button.onClick.AddListener(&offer, [weak = engine::Weak<IAPOfferButton>(&offer)] {
        if (IAPOfferButton* target = weak.Get()) target->OnButtonClick();
    });
    // The caption sits high; the countdown under it.
    if (engine::GameObject* label = holder->Find("Label"))
        if (engine::RectTransform* rect = label->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, 16.0f});
    engine::Text& time = PopupBuilder::Label(*holder, "Timer", "", {0.0f, -24.0f}, {112.0f, 34.0f}, 20.0f);
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    offer.timerClock = &clock;
    holder->SetActive(false);
    return offer;
}

}  // namespace game
