/*
 * Asks the player to confirm giving up a game and leads on to one of two views. Exit closes this
 * view and the plate view behind it; continue closes this one and shows the game-over view. The
 * other views are fetched from the manager at the moment of the tap and skipped if absent, so this
 * view hides either way.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateConfirmCloseView.h"

#include "game/MainGame/EventsPassive/HotPlate/HotPlateGameOverView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HotPlateConfirmCloseView::OnExitButtonClick() {
    HideView();
    if (HotPlateView* plates = HotPlateManager::View()) plates->HideView();
}

// Continuing does not go straight back to the plates: the player returns to the game-over view.
void HotPlateConfirmCloseView::OnContinueButtonClick() {
    HideView();
    if (HotPlateGameOverView* over = HotPlateManager::GameOverView()) over->ShowView();
}

HotPlateConfirmCloseView& HotPlateConfirmCloseView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HotPlateConfirmCloseView", canvas);
    HotPlateConfirmCloseView& view = root.AddComponent<HotPlateConfirmCloseView>();
    engine::GameObject& panel =
        BuildPanel(view, root, "Give up?", "Everything you collected in this game is lost.");
    // Both buttons copy this handle; it does not keep the view alive, and a tap after its end does
    // nothing.
    engine::Weak<HotPlateConfirmCloseView> weak(&view);
    PopupBuilder::LabelledButton(panel, "ExitButton", "Exit", {-110.0f, -175.0f}, {200.0f, 68.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (HotPlateConfirmCloseView* target = weak.Get())
                                         target->OnExitButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "ContinueButton", "Continue", {110.0f, -175.0f}, {200.0f, 68.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (HotPlateConfirmCloseView* target = weak.Get())
                                         target->OnContinueButtonClick();
                                 });
    return view;
}

}  // namespace game
