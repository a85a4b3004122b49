/*
 * Builds the reset popup and routes its two buttons: Cancel hides the view, Confirm goes straight
 * on to GameKillUtility, with no further question between the click and the deletion.
 */
#include "game/MainGame/Debug/GameKill/GameKillConfirmationView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/GameKill/GameKillUtility.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void GameKillConfirmationView::OnCancelClick() {
    // The back key arrives here too, through OnBackClick, so whatever is added to Cancel also
    // happens on back.
    HideView();
}

void GameKillConfirmationView::OnConfirmClick() {
    GameKillUtility::KillGame();
}

GameKillConfirmationView& GameKillConfirmationView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("GameKillConfirmationView", canvas);
    GameKillConfirmationView& view = root.AddComponent<GameKillConfirmationView>();
    root.AddComponent<GameKillUtility>();
    PopupBuilder::Animate(root, view);
    // The buttons' callbacks hold the view weakly: a click that comes after the view is gone finds
    // null and does nothing.
    engine::Weak<GameKillConfirmationView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 340.0f});
    PopupBuilder::Label(panel, "Title", "Reset Game", {0.0f, 110.0f}, {420.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", "Delete all progress and quit? This cannot be undone.", {0.0f, 25.0f},
                        {400.0f, 100.0f}, 24.0f);
    // The two buttons are 190 wide with centres at -105 and 105, 210 apart, so a gap of 20 stays
    // between them; widening one means moving both.
    PopupBuilder::LabelledButton(panel, "ConfirmButton", "Reset", {-105.0f, -100.0f}, {190.0f, 70.0f},
                                 engine::Color(0.85f, 0.35f, 0.30f, 1.0f), [weak] {
                                     if (GameKillConfirmationView* target = weak.Get())
                                         target->OnConfirmClick();
                                 });
    PopupBuilder::LabelledButton(panel, "CancelButton", "Cancel", {105.0f, -100.0f}, {190.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (GameKillConfirmationView* target = weak.Get())
                                         target->OnCancelClick();
                                 });
    return view;
}

}  // namespace game
