/*
 * Runs the popup that offers the current race. Opening it writes the race number into the title
 * before showing it; Let's Go hides it and passes on to the handler's StartRace, while the close
 * button only hides it. The popup holds no race state of its own and asks the handler each time.
 * Template builds the panel once and ties its buttons to the view through weak references.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckParticipatePopup.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void FoodTruckParticipatePopup::OnOpenResponseReceived() {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    // The index counts from 0 and the title from 1, so index 2 reads "Shopping Spree - 3". Without
    // a handler the title falls back to 1.
    if (engine::Text* title = _titleI2.Get())
        title->SetText("Shopping Spree - " +
                       std::to_string((event != nullptr ? event->CurrentRaceIndex() : 0) + 1));
    ShowView();
}

void FoodTruckParticipatePopup::OnLetsGoButtonClick() {
    // A tap that arrives while the popup is not active is dropped, so it cannot ask the handler to
    // join a race.
    if (!IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
    // Called after HideView, so the popup is already on its way out when the handler acts on the
    // race.
    if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance()) event->StartRace();
}

// Tells the handler nothing, so the player stays outside the race.
void FoodTruckParticipatePopup::OnCloseButtonClick() {
    if (!IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
}

// Without a clock the end action is discarded and never runs.
void FoodTruckParticipatePopup::SetRemainingTimer(engine::DateTime end, std::function<void()> endAction) {
    if (RemainingTimerClock* clock = _remainingTimerClock.Get()) clock->StartTimer(end, std::move(endAction));
}

FoodTruckParticipatePopup& FoodTruckParticipatePopup::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("FoodTruckParticipatePopup", canvas);
    FoodTruckParticipatePopup& view = root.AddComponent<FoodTruckParticipatePopup>();
    // Needs the view component, so it follows AddComponent.
    PopupBuilder::Animate(root, view);
    engine::Weak<FoodTruckParticipatePopup> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 540.0f});
    // The text is a placeholder; OnOpenResponseReceived replaces it at each opening.
    view._titleI2 = &FoodTruckPopupParts::Title(panel, "Shopping Spree - 1", 230.0f);
    FoodTruckPopupParts::Truck(panel, {0.0f, 100.0f}, 150.0f);
    PopupBuilder::Label(panel, "Description",
                        "Race the other trucks to the goal! Every Energy you spend moves your truck on.",
                        {0.0f, -25.0f}, {400.0f, 80.0f}, 22.0f)
        .raycastTarget = false;
    PopupBuilder::Label(panel, "EndsIn", "Ends in", {0.0f, -95.0f}, {300.0f, 30.0f}, 20.0f).raycastTarget =
        false;
    view._remainingTimerClock = &FoodTruckPopupParts::Timer(panel, {0.0f, -130.0f});
    PopupBuilder::LabelledButton(panel, "LetsGoButton", "Let's Go", {0.0f, -205.0f}, {220.0f, 68.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (FoodTruckParticipatePopup* target = weak.Get())
                                         target->OnLetsGoButtonClick();
                                 });
    // The weak reference makes a tap after the view's destruction do nothing.
    FoodTruckPopupParts::CloseButton(panel, {195.0f, 235.0f}, [weak] {
        if (FoodTruckParticipatePopup* target = weak.Get()) target->OnCloseButtonClick();
    });
    return view;
}

}  // namespace game
