/*
 * Sells one shop item and plays its rewards after the purchase. SetEnergyOfferCard fills the
 * reward views and binds the buy button; a completed purchase then informs the offer, notes where
 * each reward starts and runs the effects one after another. The last step hides the offer, so it
 * stays up while the rewards fly.
 */
#include "game/MainGame/IAPOffers/EnergyOfferCard.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/IAPOffers/EnergyOffer.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/Shop/PurchaseViewBuilder.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void EnergyOfferCard::SetEnergyOfferCard(std::function<void()> purchaseAction) {
    purchaseAction_ = std::move(purchaseAction);
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        RewardItemView* view = rewardItemViews[i].Get();
        if (view == nullptr) continue;
        if (i < shopItem.rewardDatas.size()) {
            view->SetReward(shopItem.rewardDatas[i], true);
        } else {
            // Views beyond the item's rewards are hidden: with two rewards and three views, the
            // third goes.
            view->HideView();
        }
    }
    IAPBasedPurchaseButton* button = purchaseButton.Get();
    // Without a store item the rewards are still shown, but the button gets no order.
    if (button == nullptr || shopItem.iAPPurchaseDataSO == nullptr) return;
    PurchaseOrder order{shopItem.iAPPurchaseDataSO->itemName, shopItem.rewardDatas, "", "", false};
    button->SetData(order,
                    [weak = engine::Weak<EnergyOfferCard>(this)] {
                        if (EnergyOfferCard* card = weak.Get()) card->OnPurchased();
                    },
                    {});
}

void EnergyOfferCard::OnPurchased() {
    // Runs before the effects start, because the offer must drop its hide action before
    // PlayRewards hides it.
    if (purchaseAction_) purchaseAction_();
    std::vector<engine::Vector3> starts;
    for (std::size_t i = 0; i < shopItem.rewardDatas.size(); ++i) {
        // One start is stored for every reward, even one without a view, so PlayRewards can index
        // both lists alike.
        RewardItemView* view = i < rewardItemViews.size() ? rewardItemViews[i].Get() : nullptr;
        starts.push_back(view != nullptr ? view->transform().position()
                                         : engine::Vector3{270.0f, 480.0f, 0.0f});
    }
    // The routine runs on the wallet rather than on this card, so it does not depend on the card
    // staying active.
    if (DataManager* wallet = DataManager::Instance())
        wallet->StartCoroutine(PlayRewards(shopItem.rewardDatas, std::move(starts)));
}

// Both lists are taken by value: the routine goes on after its caller has returned, and references
// to the caller's locals would dangle.
engine::Routine EnergyOfferCard::PlayRewards(std::vector<RewardData> rewards,
                                             std::vector<engine::Vector3> starts) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (FxItemFactory* fx = FxItemFactory::Instance())
            fx->PlayRewardCollectionEffect(rewards[i], starts[i], {});
        // The wait also follows the last reward: three rewards start at 0, 1 and 2 intervals, and
        // the offer hides after 3.
        co_await engine::WaitSeconds(kRewardIntervalSeconds);
    }
    if (EnergyOffer* offer = GameplayUIManager::GetView<EnergyOffer>())
        if (offer->IsActive()) offer->HideView();
}

EnergyOfferCard& EnergyOfferCard::Template(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 position) {
    engine::GameObject& card = PurchaseViewBuilder::CardPanel(parent, name, position, {440.0f, 150.0f});
    EnergyOfferCard& view = card.AddComponent<EnergyOfferCard>();
    // The row has three reward views; a fourth reward would have none and would fly from the fixed
    // point in OnPurchased.
    view.rewardItemViews = PurchaseViewBuilder::RewardRow(card, 3, -165.0f, 90.0f, {80.0f, 110.0f});
    view.purchaseButton = &PurchaseViewBuilder::BuyButton(card, {140.0f, 0.0f}, {140.0f, 70.0f});
    return view;
}

}  // namespace game
