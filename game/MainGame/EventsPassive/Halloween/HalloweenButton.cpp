/*
 * Builds and drives a home button with an icon and a countdown. Template makes the objects once
 * and leaves them hidden; SetButton then supplies the click action, the end time and the end
 * action, and can be called again when these change. A tap goes through the listener to
 * OnButtonClick, which plays the sound and runs the stored action.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenButton.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HalloweenButton::SetButton(std::function<void()> onClick, engine::DateTime endTime,
                                std::function<void()> endAction) {
    // Replaces the action of the previous call, so the same button can open a different popup in
    // each phase.
    onButtonClick = std::move(onClick);
    ShowButton();
    if (RemainingTimerClock* clock = _timer.Get()) clock->StartTimer(endTime, std::move(endAction));
}

void HalloweenButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (onButtonClick) onButtonClick();
}

HalloweenButton& HalloweenButton::Template(engine::GameObject& parent) {
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "HalloweenButton", "Halloween", {0.0f, 0.0f}, {104.0f, 104.0f},
                                     engine::Color(0.42f, 0.30f, 0.58f, 1.0f), {});
    engine::GameObject& holder = button.gameObject();
    HalloweenButton& event = holder.AddComponent<HalloweenButton>();
    // The listener leads to OnButtonClick, which reads the action at the moment of the tap, so
    // SetButton can swap the action without touching the listener.
    button.onClick.AddListener(&event, [weak = engine::Weak<HalloweenButton>(&event)] {
        if (HalloweenButton* target = weak.Get()) target->OnButtonClick();
    });
    engine::GameObject& icon = engine::GameObject::Create("Icon", &holder);
    engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetSizeDelta({56.0f, 56.0f});
    iconRect.SetAnchoredPosition({0.0f, 18.0f});
    engine::Image& picture = icon.AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get(CurrencyConstants::EventToken::Halloween));
    picture.preserveAspect = true;
    // Neither the icon nor the timer text takes taps, so a tap on them reaches the button.
    picture.raycastTarget = false;
    // The icon and the timer take the place of the builder's label.
    if (engine::GameObject* label = holder.Find("Label")) label->SetActive(false);
    engine::Text& time =
        PopupBuilder::FittedLabel(holder, "Timer", "", {0.0f, -30.0f}, {100.0f, 30.0f}, 18.0f);
    time.color = engine::Color::White();
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    // Without this link SetButton would show the button but start no countdown.
    event._timer = &clock;
    holder.SetActive(false);
    return event;
}

}  // namespace game
