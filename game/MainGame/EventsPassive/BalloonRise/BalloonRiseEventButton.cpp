#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseEventButton.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void BalloonRiseEventButton::Start() {
    StartCountdown();
}

void BalloonRiseEventButton::StartCountdown() {
    BalloonRiseHandler* event = BalloonRiseHandler::Instance();
    RemainingTimerClock* clock = _remainingTimerClock.Get();
    if (event == nullptr || clock == nullptr) return;
    engine::Weak<BalloonRiseEventButton> weak(this);
    clock->StartTimer(event->EventEndTime, [weak] {
        if (BalloonRisePopup* popup = BalloonRiseHandler::Popup()) {
            popup->ShowEventEndPopup();
            popup->ShowView();
        }
        if (BalloonRiseEventButton* button = weak.Get()) button->HideButton();
    });
}

void BalloonRiseEventButton::ShowButton() {
    gameObject().SetActive(true);
    StartCountdown();
}

void BalloonRiseEventButton::HideButton() {
    gameObject().SetActive(false);
}

void BalloonRiseEventButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (BalloonRisePopup* popup = BalloonRiseHandler::Popup()) popup->ShowView();
}

BalloonRiseEventButton& BalloonRiseEventButton::Template(engine::GameObject& parent) {
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "BalloonRiseEventButton", "Balloons", {0.0f, 0.0f},
                                     {104.0f, 104.0f}, engine::Color(0.96f, 0.58f, 0.66f, 1.0f), {});
    engine::GameObject& holder = button.gameObject();
    BalloonRiseEventButton& event = holder.AddComponent<BalloonRiseEventButton>();
    button.onClick.AddListener(&event, [weak = engine::Weak<BalloonRiseEventButton>(&event)] {
        if (BalloonRiseEventButton* target = weak.Get()) target->OnButtonClick();
    });
    engine::GameObject& icon = engine::GameObject::Create("Icon", &holder);
    engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetSizeDelta({56.0f, 56.0f});
    iconRect.SetAnchoredPosition({0.0f, 18.0f});
    engine::Image& picture = icon.AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get("Items/L1_Balloon"));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    if (engine::GameObject* label = holder.Find("Label")) label->SetActive(false);
    event._remainingTimerClock =
        &PopupBuilder::Countdown(holder, "Timer", {0.0f, -30.0f}, {100.0f, 30.0f}, 18.0f);
    holder.SetActive(false);
    return event;
}

}  // namespace game
