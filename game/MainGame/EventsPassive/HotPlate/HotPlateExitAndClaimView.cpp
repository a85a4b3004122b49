/*
 * Lets the player take the collected rewards and leave, or return to the plates. Template builds
 * the panel and wires its two buttons; Continue just hides the view, while Claim has the manager
 * pay out, shows what was paid and closes both this view and the plate view. The manager must
 * still have its game in progress when the payout is asked for, so the claim comes before the
 * plate view is hidden.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateExitAndClaimView.h"

#include <vector>

#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HotPlateExitAndClaimView::OnContinueButtonClick() {
    HideView();
}

void HotPlateExitAndClaimView::OnClaimButtonClick() {
    HotPlateManager* game = HotPlateManager::Instance();
    // A tap that arrives once the view is hidden is dropped here, before it can reach the payout.
    if (game == nullptr || !IsActive()) return;
    // Paid in this frame and the list emptied: a second tap pays nothing.
    const std::vector<RewardData> paid = game->IsPlaying() ? game->ClaimReward() : std::vector<RewardData>{};
    // An empty payout skips the reward display, but both views still close.
    if (!paid.empty())
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->ShowRewardView(paid, {}, true, "Rewards");
    HideView();
    if (HotPlateView* plates = HotPlateManager::View()) plates->HideView();
}

HotPlateExitAndClaimView& HotPlateExitAndClaimView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HotPlateExitAndClaimView", canvas);
    HotPlateExitAndClaimView& view = root.AddComponent<HotPlateExitAndClaimView>();
    engine::GameObject& panel =
        BuildPanel(view, root, "Claim & Exit?", "Take what you collected and end this game.");
    // The button callbacks hold a weak handle, so a tap after the view is destroyed does nothing
    // instead of reaching a dead object.
    engine::Weak<HotPlateExitAndClaimView> weak(&view);
    PopupBuilder::LabelledButton(panel, "ContinueButton", "Continue", {-110.0f, -175.0f}, {200.0f, 68.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (HotPlateExitAndClaimView* target = weak.Get())
                                         target->OnContinueButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "ClaimButton", "Claim", {110.0f, -175.0f}, {200.0f, 68.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (HotPlateExitAndClaimView* target = weak.Get())
                                         target->OnClaimButtonClick();
                                 });
    return view;
}

}  // namespace game
