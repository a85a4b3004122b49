/*
 * Asks for confirmation before an offer is given up. ShowPopup parks the caller's action in
 * giveUp_; the give-up button uses it once, while the other button only hides the view and leaves
 * the action stored until the next ShowPopup replaces it.
 */
#include "game/MainGame/IAPOffers/SuperChargeExitPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void SuperChargeExitPopup::ShowPopup(std::function<void()> giveUpAction) {
    giveUp_ = std::move(giveUpAction);
    ShowView();
}

void SuperChargeExitPopup::OnGiveUPClick() {
    // The action leaves the member before it runs, so a second click finds nothing to call and
    // just hides. The explicit clear is needed because a moved-from std::function is not
    // guaranteed to be empty.
    std::function<void()> giveUp = std::move(giveUp_);
    giveUp_ = {};
    if (giveUp) giveUp();
    HideView();
}

SuperChargeExitPopup& SuperChargeExitPopup::Template(engine::GameObject& parent) {
    engine::GameObject& root = PopupBuilder::Root("ExitPopup", parent);
    SuperChargeExitPopup& view = root.AddComponent<SuperChargeExitPopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<SuperChargeExitPopup> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Question", kQuestion, {0.0f, 50.0f}, {400.0f, 120.0f}, 28.0f);
    PopupBuilder::LabelledButton(panel, "GiveUpButton", "Give up", {-100.0f, -90.0f}, {170.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (SuperChargeExitPopup* target = weak.Get()) target->OnGiveUPClick();
                                 });
    PopupBuilder::LabelledButton(panel, "RethinkButton", "Keep it", {100.0f, -90.0f}, {170.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (SuperChargeExitPopup* target = weak.Get()) target->OnRethinkClick();
                                 });
    return view;
}

}  // namespace game
