/*
 * Shows the closing words of the event and hands control back to the handler when the player
 * dismisses them. The handler sets the outcome through SetView before the popup opens, and
 * ShowView turns it into text. Both buttons share one close path, which hides the popup and then
 * asks the handler to reset.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEndPopup.h"

#include "engine/ui/Button.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void FoodTruckEndPopup::ShowView() {
    // Written at each opening, because the view lives on and the outcome may differ from the one
    // shown last.
    if (engine::Text* text = descriptionText.Get()) text->SetText(isPlayerFail ? kFailText : kBackText);
    BaseView::ShowView();
}

void FoodTruckEndPopup::OnCloseButtonClick() {
    if (!IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // Hidden before the reset, since ResetEvent can run Init again, and that may queue other
    // popups.
    HideView();
    if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance()) event->ResetEvent();
}

FoodTruckEndPopup& FoodTruckEndPopup::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("FoodTruckEndPopup", canvas);
    FoodTruckEndPopup& view = root.AddComponent<FoodTruckEndPopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<FoodTruckEndPopup> weak(&view);
    // One callback serves the Okay button and the corner button, so both leave by the same path
    // and reach ResetEvent.
    auto close = [weak] {
        if (FoodTruckEndPopup* target = weak.Get()) target->OnCloseButtonClick();
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 460.0f});
    FoodTruckPopupParts::Title(panel, "Food Truck Race", 190.0f);
    FoodTruckPopupParts::Truck(panel, {0.0f, 70.0f}, 140.0f);
    engine::Text& text =
        PopupBuilder::Label(panel, "Description", kBackText, {0.0f, -60.0f}, {400.0f, 90.0f}, 24.0f);
    text.raycastTarget = false;
    view.descriptionText = &text;
    PopupBuilder::LabelledButton(panel, "OkayButton", "Okay", {0.0f, -170.0f}, {200.0f, 64.0f},
                                 PopupBuilder::kButtonColour, close);
    FoodTruckPopupParts::CloseButton(panel, {195.0f, 195.0f}, close);
    return view;
}

}  // namespace game
