/*
 * Queues a how-to popup and remembers in a stored preference that the player has seen it. TryShow
 * reads the flag, the open response sets it, and ResetShown clears it so that the popup can come
 * again.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenIntroductionView.h"

#include "engine/prefs/Prefs.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenPopupLayout.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

bool HalloweenIntroductionView::IsShown() {
    // A missing key reads as 0, so a player with nothing stored counts as not having seen it.
    return engine::Prefs::GetInt(PREFS_KEY, 0) == 1;
}

void HalloweenIntroductionView::ResetShown() {
    engine::Prefs::SetInt(PREFS_KEY, 0);
}

void HalloweenIntroductionView::TryShow() {
    if (!IsShown()) ShowViewInQueue();
}

void HalloweenIntroductionView::OnOpenResponseReceived() {
    BaseView::ShowView();
    // Set at the opening and not when queued, so a popup that never got its turn is offered again.
    engine::Prefs::SetInt(PREFS_KEY, 1);
}

HalloweenIntroductionView& HalloweenIntroductionView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HalloweenIntroductionView", canvas);
    HalloweenIntroductionView& view = root.AddComponent<HalloweenIntroductionView>();
    engine::GameObject& panel =
        HalloweenPopupLayout::Panel(root, view, "Happy Halloween!",
                                    {"Served orders pay pumpkin tokens.", "Spend them on a friend's costume.",
                                     "A full costume pays its rewards,", "and the next friend is waiting!"});
    // There is no close button here: this button and the back click both end in HideView.
    HalloweenPopupLayout::MainButton(panel, "PlayButton", "Let's go!",
                                     [weak = engine::Weak<HalloweenIntroductionView>(&view)] {
                                         if (HalloweenIntroductionView* target = weak.Get())
                                             target->HideView();
                                     });
    return view;
}

}  // namespace game
