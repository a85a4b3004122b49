/*
 * Runs the home button of the race: a countdown, a rank label and a tap that asks the handler
 * which popup to open. The handler arms the countdown with SetRemainingTimer and then calls
 * ShowButton, which reads the rank from the handler. When the countdown ends the button hides
 * itself before it runs the handler's action.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventButton.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void FoodTruckEventButton::SetRemainingTimer(engine::DateTime end, std::function<void()> endAction) {
    RemainingTimerClock* clock = _remainingTimerClock.Get();
    if (clock == nullptr) return;
    engine::Weak<FoodTruckEventButton> weak(this);
    clock->StartTimer(end, [weak, endAction = std::move(endAction)] {
        // Hiding comes first because the action may show the button again: at the end of the
        // announcement it is StartEvent, which calls ShowButton. The other order would hide the
        // button just shown.
        if (FoodTruckEventButton* button = weak.Get()) button->HideButton();
        if (endAction) endAction();
    });
}

void FoodTruckEventButton::ShowButton() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    // The rank is read at this moment only, so the label changes at the next ShowButton. With no
    // handler it reads "#1".
    if (engine::Text* rank = _rankText.Get())
        rank->SetText(
            "#" + std::to_string(event != nullptr ? event->GetRankAccordingToPlayerName(PlayerID::You) : 1));
    SetActive(true);
}

void FoodTruckEventButton::HideButton() {
    SetActive(false);
}

void FoodTruckEventButton::OnFoodTruckEventButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance()) event->ShowEventPopup();
}

FoodTruckEventButton& FoodTruckEventButton::Template(engine::GameObject& parent) {
    // Created with an empty click action, because the component that answers the tap can be added
    // only once the button's object exists.
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "FoodTruckEventButton", "", {0.0f, 0.0f}, {104.0f, 104.0f},
                                     engine::Color(0.98f, 0.75f, 0.38f, 1.0f), {});
    engine::GameObject& holder = button.gameObject();
    FoodTruckEventButton& event = holder.AddComponent<FoodTruckEventButton>();
    button.onClick.AddListener(&event, [weak = engine::Weak<FoodTruckEventButton>(&event)] {
        if (FoodTruckEventButton* target = weak.Get()) target->OnFoodTruckEventButtonClick();
    });
    FoodTruckPopupParts::Truck(holder, {0.0f, 16.0f}, 56.0f);
    engine::Text& rank = PopupBuilder::Label(holder, "Rank", "#1", {30.0f, 36.0f}, {44.0f, 26.0f}, 18.0f);
    rank.bold = true;
    rank.raycastTarget = false;
    event._rankText = &rank;
    event._remainingTimerClock =
        &PopupBuilder::Countdown(holder, "Timer", {0.0f, -30.0f}, {100.0f, 30.0f}, 15.0f);
    // Starts hidden; the handler's ShowButton brings it up when a race is announced or started.
    holder.SetActive(false);
    return event;
}

}  // namespace game
