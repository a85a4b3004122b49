/*
 * Builds the popup that counts down to a race's start and runs its closing. Template lays the
 * parts out on a panel, stores the clock in the view and ties both buttons to it.
 * SetRemainingTimer arms that clock, and does nothing while no clock is set. A tap on either
 * button and the end of the countdown all finish in Hide.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckAnnouncementPopup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void FoodTruckAnnouncementPopup::SetRemainingTimer(engine::DateTime end, std::function<void()> endAction) {
    RemainingTimerClock* clock = _remainingTimerClock.Get();
    if (clock == nullptr) return;
    engine::Weak<FoodTruckAnnouncementPopup> weak(this);
    // The callback holds the popup weakly: if the popup is gone when the countdown ends, the given
    // action still runs and only the hiding is skipped.
    clock->StartTimer(end, [weak, endAction = std::move(endAction)] {
        if (endAction) endAction();
        if (FoodTruckAnnouncementPopup* popup = weak.Get()) popup->Hide();
    });
}

void FoodTruckAnnouncementPopup::Hide() {
    // The countdown may end while the popup is closed. Without this return the click sound would
    // play with nothing on screen to close.
    if (!IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
}

FoodTruckAnnouncementPopup& FoodTruckAnnouncementPopup::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("FoodTruckAnnouncementPopup", canvas);
    FoodTruckAnnouncementPopup& view = root.AddComponent<FoodTruckAnnouncementPopup>();
    PopupBuilder::Animate(root, view);
    // Both button callbacks look the view up through this handle at each tap, so neither keeps a
    // bare pointer to it.
    engine::Weak<FoodTruckAnnouncementPopup> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 520.0f});
    FoodTruckPopupParts::Title(panel, "Food Truck Race", 220.0f);
    FoodTruckPopupParts::Truck(panel, {0.0f, 90.0f}, 150.0f);
    PopupBuilder::Label(panel, "Description",
                        "A race is coming! Spend Energy on the board to drive your truck.", {0.0f, -30.0f},
                        {400.0f, 80.0f}, 22.0f)
        .raycastTarget = false;
    PopupBuilder::Label(panel, "StartsIn", "Starts in", {0.0f, -95.0f}, {300.0f, 30.0f}, 20.0f)
        .raycastTarget = false;
    view._remainingTimerClock = &FoodTruckPopupParts::Timer(panel, {0.0f, -130.0f});
    PopupBuilder::LabelledButton(panel, "AwesomeButton", "Awesome!", {0.0f, -200.0f}, {220.0f, 68.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (FoodTruckAnnouncementPopup* target = weak.Get())
                                         target->OnAwesomeButtonClicked();
                                 });
    FoodTruckPopupParts::CloseButton(panel, {195.0f, 225.0f}, [weak] {
        if (FoodTruckAnnouncementPopup* target = weak.Get()) target->OnCloseButtonClick();
    });
    return view;
}

}  // namespace game
