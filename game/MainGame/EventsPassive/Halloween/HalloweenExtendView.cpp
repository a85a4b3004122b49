/*
 * Queues a timed purchase offer and passes its outcome to the manager. ShowView starts the
 * countdown and joins the queue; the buy button is bound later, when the open response arrives and
 * just before the popup shows. A success goes through OnExtendSuccess to ExtendEvent, a failure
 * straight to OnExtensionPurchaseFailed.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenExtendView.h"

#include <utility>

#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenPopupLayout.h"
#include "game/MainGame/Shop/PurchaseViewBuilder.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HalloweenExtendView::ShowView(engine::DateTime offerEnd, std::function<void()> onTimeOver) {
    if (RemainingTimerClock* clock = _timer.Get())
        clock->StartTimer(
            offerEnd, [weak = engine::Weak<HalloweenExtendView>(this), onTimeOver = std::move(onTimeOver)] {
                if (onTimeOver) onTimeOver();
                // The hide comes after onTimeOver and only for a popup that is still open.
                if (HalloweenExtendView* view = weak.Get())
                    if (view->IsActive()) view->HideView();
            });
    ShowViewInQueue();
}

void HalloweenExtendView::OnOpenResponseReceived() {
    HalloweenManager* event = HalloweenManager::Instance();
    IAPBasedPurchaseButton* button = _iapExtendButton.Get();
    // Bound at each opening, so the order carries the manager's current store item and edition
    // key.
    if (event != nullptr && button != nullptr)
        button->SetData(
            event->ExtensionOrder(),
            [weak = engine::Weak<HalloweenExtendView>(this)] {
                // A success for a destroyed view ends here; the day itself is delivered by
                // DeliverExtension, which needs no view.
                if (HalloweenExtendView* view = weak.Get()) view->OnExtendSuccess();
            },
            [](const std::string&) {
                // The view plays no part in a failure, since the manager must hear of it even when
                // the popup has gone.
                if (HalloweenManager* again = HalloweenManager::Instance())
                    again->OnExtensionPurchaseFailed();
            });
    BaseView::ShowView();
}

void HalloweenExtendView::OnExtendSuccess() {
    // Adds no second day when the delivery has already extended the record; it then only
    // validates.
    if (HalloweenManager* event = HalloweenManager::Instance()) event->ExtendEvent();
    if (IsActive()) HideView();
}

HalloweenExtendView& HalloweenExtendView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HalloweenExtendView", canvas);
    HalloweenExtendView& view = root.AddComponent<HalloweenExtendView>();
    engine::GameObject& panel =
        HalloweenPopupLayout::Panel(root, view, "One more day?",
                                    {"Halloween is over, but your friends", "still wait for their costumes.",
                                     "Play on for 24 more hours!"});
    view._timer = &HalloweenPopupLayout::Timer(panel);
    view._iapExtendButton = &PurchaseViewBuilder::BuyButton(panel, {0.0f, -220.0f}, {240.0f, 76.0f});
    HalloweenPopupLayout::CloseButton(panel, [weak = engine::Weak<HalloweenExtendView>(&view)] {
        if (HalloweenExtendView* target = weak.Get()) target->HideView();
    });
    return view;
}

}  // namespace game
