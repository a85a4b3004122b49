/*
 * Fills a purchase card with its rewards, binds the buy button and plays the effects after a
 * delivery. SetView stores the card, order and action that Bind and OnPurchased read later, and
 * the callback given to the button is what leads to OnPurchased. Template creates the object and
 * links the reward slots and the button, so it comes before SetView.
 */
#include "game/MainGame/IAPOffers/OfferCardView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/Shop/PurchaseViewBuilder.h"

namespace game {

void OfferCardView::SetView(const OfferCardData& card, const PurchaseOrder& order,
                            std::function<void()> purchaseAction) {
    card_ = card;
    order_ = order;
    purchaseAction_ = std::move(purchaseAction);
    set_ = true;
    // Slots past the rewards are hidden so a reused card keeps no old content: with three slots
    // and two rewards, slots 0 and 1 are filled and slot 2 is hidden.
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        RewardItemView* view = rewardItemViews[i].Get();
        if (view == nullptr) continue;
        if (i < card.rewardDatas.size()) {
            view->SetReward(card.rewardDatas[i], true);
        } else {
            view->HideView();
        }
    }
    Bind();
}

void OfferCardView::OnEnable() {
    // The component can be enabled before SetView has run; the flag keeps the still empty order
    // off the button.
    if (set_) Bind();
}

void OfferCardView::Bind() {
    IAPBasedPurchaseButton* button = purchaseButton.Get();
    if (button == nullptr) return;
    button->SetData(order_,
                    [weak = engine::Weak<OfferCardView>(this)] {
                        if (OfferCardView* card = weak.Get()) card->OnPurchased();
                    },
                    {});
}

void OfferCardView::OnPurchased() {
    if (purchaseAction_) purchaseAction_();
    std::vector<RewardData> rewards = card_.rewardDatas;
    std::vector<engine::Vector3> starts;
    // Makes exactly one start point per reward, so the delayed loop can index both lists with i. A
    // fourth reward on a three-slot card gets the fixed fallback point.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        RewardItemView* view = i < rewardItemViews.size() ? rewardItemViews[i].Get() : nullptr;
        starts.push_back(view != nullptr ? view->transform().position()
                                         : engine::Vector3{270.0f, 480.0f, 0.0f});
    }
    FxItemFactory* fx = FxItemFactory::Instance();
    if (fx == nullptr) return;
    fx->ShowRewardView(rewards, {}, false, kRewardTitle);
    // The lambda owns its copies and touches no member, so the flights still play if the card is
    // destroyed during the delay.
    CoroutineRunner::DelayedInvoke(kFlightDelaySeconds, [rewards, starts] {
        FxItemFactory* flights = FxItemFactory::Instance();
        if (flights == nullptr) return;
        for (std::size_t i = 0; i < rewards.size(); ++i)
            flights->PlayRewardCollectionEffect(rewards[i], starts[i], {});
    });
}

OfferCardView& OfferCardView::Template(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 position) {
    engine::GameObject& card = PurchaseViewBuilder::CardPanel(parent, name, position, {440.0f, 150.0f});
    OfferCardView& view = card.AddComponent<OfferCardView>();
    view.rewardItemViews = PurchaseViewBuilder::RewardRow(card, 3, -165.0f, 90.0f, {80.0f, 110.0f});
    view.purchaseButton = &PurchaseViewBuilder::BuyButton(card, {140.0f, 0.0f}, {140.0f, 70.0f});
    return view;
}

}  // namespace game
