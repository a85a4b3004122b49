/*
 * Queues a popup with a countdown and keeps its effect object switched in step with it. ShowView
 * starts the timer and only joins the queue; the popup appears when OnOpenResponseReceived runs,
 * and HideView turns the effect off again. Template builds the objects and fills the weak
 * references that the other methods read.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenAnnouncementView.h"

#include <utility>

#include "game/MainGame/EventsPassive/Halloween/HalloweenPopupLayout.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HalloweenAnnouncementView::ShowView(engine::DateTime endTime, std::function<void()> onTimeOver) {
    // The callback holds the view weakly, as the popup may be gone when time runs out; onTimeOver
    // runs all the same.
    if (RemainingTimerClock* clock = _timer.Get())
        clock->StartTimer(endTime, [weak = engine::Weak<HalloweenAnnouncementView>(this),
                                    onTimeOver = std::move(onTimeOver)] {
            if (onTimeOver) onTimeOver();
            // Looked up only after onTimeOver, so whatever that call did to the popup is taken
            // into account.
            if (HalloweenAnnouncementView* view = weak.Get())
                if (view->IsActive()) view->HideView();
        });
    ShowViewInQueue();
}

void HalloweenAnnouncementView::OnOpenResponseReceived() {
    // The base is named because the two-argument ShowView of this class hides its name, and queues
    // instead of showing.
    BaseView::ShowView();
    if (engine::GameObject* effect = effectObject.Get()) effect->SetActive(true);
}

void HalloweenAnnouncementView::HideView(std::function<void()> onHidden) {
    if (engine::GameObject* effect = effectObject.Get()) effect->SetActive(false);
    BaseView::HideView(std::move(onHidden));
}

HalloweenAnnouncementView& HalloweenAnnouncementView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HalloweenAnnouncementView", canvas);
    HalloweenAnnouncementView& view = root.AddComponent<HalloweenAnnouncementView>();
    engine::GameObject& panel =
        HalloweenPopupLayout::Panel(root, view, "Halloween is coming!",
                                    {"Serve orders to earn pumpkin tokens,", "and dress up spooky friends!"});
    view.effectObject = &HalloweenPopupLayout::Effect(panel);
    view._timer = &HalloweenPopupLayout::Timer(panel);
    engine::Weak<HalloweenAnnouncementView> weak(&view);
    auto hide = [weak] {
        if (HalloweenAnnouncementView* target = weak.Get()) target->HideView();
    };
    HalloweenPopupLayout::CloseButton(panel, hide);
    HalloweenPopupLayout::MainButton(panel, "OkayButton", "Okay", hide);
    return view;
}

}  // namespace game
