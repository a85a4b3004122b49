/*
 * Fills a fixed row of reward items with one rank's rewards and shows it until the pointer is
 * released in a later frame than the one that opened it.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void FoodTruckRewardView::SetView(const std::vector<RewardData>& rewards) {
    // Runs over the items, not the rewards: with four items and two rewards, items 2 and 3 are
    // hidden, so none keeps an earlier rank's reward.
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        RewardItemView* item = rewardItemViews[i].Get();
        if (item == nullptr) continue;
        if (i < rewards.size()) {
            item->SetReward(rewards[i], true);
        } else {
            item->HideView();
        }
    }
}

void FoodTruckRewardView::ShowRewardView() {
    shownFrame_ = engine::Time::FrameCount();
    gameObject().SetActive(true);
}

void FoodTruckRewardView::HideRewardView() {
    gameObject().SetActive(false);
}

void FoodTruckRewardView::Update() {
    if (engine::Time::FrameCount() == shownFrame_) return;
    if (engine::Input::GetMouseButtonUp(0)) HideRewardView();
}

}  // namespace game
