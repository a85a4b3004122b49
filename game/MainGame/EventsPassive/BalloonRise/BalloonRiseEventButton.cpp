/*
 * Drives the home button of the event: a countdown while the run lasts, and the event popup on a
 * tap. Template builds the button inactive and wires its click and clock; ShowButton later reveals
 * it and starts the countdown. When the time runs out, the clock's callback opens the end popup
 * and hides the button.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseEventButton.h"

#include "engine/ui/Button.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void BalloonRiseEventButton::Start() {
    StartCountdown();
}

void BalloonRiseEventButton::StartCountdown() {
    // Passes the handler's current end time on each call, which is why ShowButton calls this again
    // instead of relying on the time known at Start.
    BalloonRiseHandler* event = BalloonRiseHandler::Instance();
    RemainingTimerClock* clock = _remainingTimerClock.Get();
    if (event == nullptr || clock == nullptr) return;
    engine::Weak<BalloonRiseEventButton> weak(this);
    clock->StartTimer(event->EventEndTime, [weak] {
        // The popup is looked up through the handler, not the button, so the end is still
        // announced if the button has been destroyed.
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
    EventButtonParts parts = BuildEventButton(parent, "BalloonRiseEventButton", "Balloons",
                                              engine::Color(0.96f, 0.58f, 0.66f, 1.0f), "Items/L1_Balloon");
    engine::GameObject& holder = parts.button.gameObject();
    BalloonRiseEventButton& event = holder.AddComponent<BalloonRiseEventButton>();
    parts.button.onClick.AddListener(&event, [weak = engine::Weak<BalloonRiseEventButton>(&event)] {
        if (BalloonRiseEventButton* target = weak.Get()) target->OnButtonClick();
    });
    event._remainingTimerClock = &parts.clock;
    // Stays inactive until ShowButton, so code looking for the button must search inactive objects
    // too.
    holder.SetActive(false);
    return event;
}

}  // namespace game
