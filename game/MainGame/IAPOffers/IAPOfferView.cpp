/*
 * Builds an offer's popup once with a fixed number of card places, then fills it from the offer's
 * data on each SetView. Showing takes two steps: ShowView only asks the popup queue, and the
 * queue's response does the opening.
 */
#include "game/MainGame/IAPOffers/IAPOfferView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/MainGame/IAPOffers/IAPOffersDataSO.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void IAPOfferView::SetView(const std::vector<OfferCardData>& cards, const std::vector<PurchaseOrder>& orders,
                           engine::DateTime end, std::function<void()> purchaseAction) {
    if (RemainingTimerClock* clock = timerClock.Get()) clock->StartTimer(end, {});
    // Runs over the built places, not the cards: with two cards and two orders, the third place is
    // switched off. Used places are switched on explicitly because an earlier call may have hidden
    // them.
    for (std::size_t i = 0; i < cardViews.size(); ++i) {
        OfferCardView* view = cardViews[i].Get();
        if (view == nullptr) continue;
        if (i >= cards.size() || i >= orders.size()) {
            view->gameObject().SetActive(false);
            continue;
        }
        view->gameObject().SetActive(true);
        view->SetView(cards[i], orders[i], purchaseAction);
    }
}

void IAPOfferView::ShowView() {
    ShowViewInQueue();
}

void IAPOfferView::OnOpenResponseReceived() {
    // The base version is named on purpose; the override would put the popup in the queue again
    // instead of opening it.
    BaseView::ShowView();
}

IAPOfferView& IAPOfferView::Template(engine::GameObject& canvas, const std::string& id,
                                     const std::string& title) {
    engine::GameObject& root = PopupBuilder::Root(id + "View", canvas);
    IAPOfferView& view = root.AddComponent<IAPOfferView>();
    view.id = ComponentId(id);
    PopupBuilder::Animate(root, view);
    engine::Weak<IAPOfferView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 640.0f});
    PopupBuilder::Label(panel, "Title", title, {0.0f, 270.0f}, {380.0f, 60.0f}, 38.0f).bold = true;
    engine::Text& time = PopupBuilder::Label(panel, "Timer", "", {0.0f, 220.0f}, {300.0f, 40.0f}, 24.0f);
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    view.timerClock = &clock;
    // Places are 170 units apart going down, at heights 110, -60 and -230 for the three cards.
    // Their order here is the index order SetView relies on.
    for (int i = 0; i < IAPOffersDataSO::kMaxCards; ++i)
        view.cardViews.emplace_back(&OfferCardView::Template(
            panel, "Card" + std::to_string(i), {0.0f, 110.0f - 170.0f * static_cast<float>(i)}));
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 285.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (IAPOfferView* target = weak.Get()) target->OnCloseClick();
                                 });
    return view;
}

}  // namespace game
