/*
 * Shows a closing popup whose effect object is on only while the popup is open. The open response
 * shows the view and then the effect; the two buttons and the back click go through HideView,
 * which undoes both.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenEndView.h"

#include <utility>

#include "game/MainGame/EventsPassive/Halloween/HalloweenPopupLayout.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HalloweenEndView::OnOpenResponseReceived() {
    BaseView::ShowView();
    if (engine::GameObject* effect = effectObject.Get()) effect->SetActive(true);
}

void HalloweenEndView::HideView(std::function<void()> onHidden) {
    // Turned off before the base starts hiding, so the effect does not outlast the popup.
    if (engine::GameObject* effect = effectObject.Get()) effect->SetActive(false);
    BaseView::HideView(std::move(onHidden));
}

HalloweenEndView& HalloweenEndView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HalloweenEndView", canvas);
    HalloweenEndView& view = root.AddComponent<HalloweenEndView>();
    engine::GameObject& panel = HalloweenPopupLayout::Panel(
        root, view, "Halloween is over", {"Thank you for playing!", "Your pumpkin tokens stay with you."});
    view.effectObject = &HalloweenPopupLayout::Effect(panel);
    // Held weakly, so a click that comes after the view is destroyed does nothing.
    engine::Weak<HalloweenEndView> weak(&view);
    auto hide = [weak] {
        if (HalloweenEndView* target = weak.Get()) target->HideView();
    };
    HalloweenPopupLayout::CloseButton(panel, hide);
    HalloweenPopupLayout::MainButton(panel, "OkayButton", "Okay", hide);
    return view;
}

}  // namespace game
