/*
 * Asks the player to confirm giving up and holds the caller's action until one of the two buttons
 * answers. ShowPopup stores the action and shows the view, replacing an action left from an
 * earlier call. Both answers clear it and hide the view, but only giving up runs it.
 */
#include "game/MainGame/Features/BonusBank/ReConfirmationPopup.h"

#include "game/MainGame/Features/BonusBank/BonusBankView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void ReConfirmationPopup::ShowPopup(std::function<void()> onGiveUp) {
    _onGiveUp = std::move(onGiveUp);
    ShowView();
}

void ReConfirmationPopup::OnGiveUPClick() {
    // The action is taken out of the member before it runs, so a second press during the call
    // finds nothing to run. A moved-from std::function has no specified content, hence the
    // explicit reset on the next line.
    std::function<void()> giveUp = std::move(_onGiveUp);
    _onGiveUp = nullptr;
    if (giveUp) giveUp();
    HideView();
}

void ReConfirmationPopup::OnRethinkClick() {
    _onGiveUp = nullptr;
    HideView();
}

ReConfirmationPopup& ReConfirmationPopup::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ReConfirmationPopup", canvas);
    ReConfirmationPopup& popup = root.AddComponent<ReConfirmationPopup>();
    PopupBuilder::Animate(root, popup);
    // Both button callbacks hold the popup weakly and do nothing once it is gone.
    engine::Weak<ReConfirmationPopup> weak(&popup);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", BonusBankView::kConfirmTitle, {0.0f, 100.0f}, {400.0f, 48.0f}, 30.0f)
        .bold = true;
    PopupBuilder::Label(panel, "Info", BonusBankView::LAST_CHANCE, {0.0f, 20.0f}, {400.0f, 80.0f}, 24.0f);
    PopupBuilder::LabelledButton(panel, "GiveUpButton", BonusBankView::kGiveUp, {-100.0f, -90.0f},
                                 {170.0f, 64.0f}, PopupBuilder::kQuietButtonColour, [weak] {
                                     if (ReConfirmationPopup* target = weak.Get()) target->OnGiveUPClick();
                                 });
    PopupBuilder::LabelledButton(panel, "RethinkButton", BonusBankView::kRethink, {100.0f, -90.0f},
                                 {170.0f, 64.0f}, PopupBuilder::kButtonColour, [weak] {
                                     if (ReConfirmationPopup* target = weak.Get()) target->OnRethinkClick();
                                 });
    return popup;
}

}  // namespace game
