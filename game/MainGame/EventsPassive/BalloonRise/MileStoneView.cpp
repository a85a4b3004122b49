/*
 * Drives one milestone row through its looks. SetMileStoneView comes first and fills in number and
 * rewards; SetClaimState then sets the resting look at once, while SetClaimFx plays the change to
 * claimed. Every widget handle is tested before use, so a row lacking a part still works.
 */
#include "game/MainGame/EventsPassive/BalloonRise/MileStoneView.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace game {

void MileStoneView::SetMileStoneView(const MileStoneData& milestone) {
    mileStoneData = milestone;
    if (engine::Text* label = _mileStoneLevel.Get()) label->SetText(std::to_string(milestone.milestoneLevel));
    const std::vector<RewardData> rewards = milestone.RewardDataList();
    // A copy, so that reversing it leaves _rewardViewList in its own order for the other methods.
    std::vector<engine::Weak<RewardItemView>> views = _rewardViewList;
    // Two rewards sit in the outer views the other way round, so they read balanced.
    if (rewards.size() == 2) std::reverse(views.begin(), views.end());
    for (std::size_t i = 0; i < views.size(); ++i) {
        RewardItemView* view = views[i].Get();
        if (view == nullptr) continue;
        if (i < rewards.size()) {
            view->SetReward(rewards[i], true);
        } else {
            view->gameObject().SetActive(false);
        }
    }
}

void MileStoneView::SetBackground(bool complete) {
    engine::Image* background = mileStoneIdBg.Get();
    if (background == nullptr) return;
    const engine::SpritePtr& sprite = complete ? completeSprite : incompleteSprite;
    // A missing sprite keeps the current picture, but the colour still changes, so the two states
    // remain distinguishable.
    if (sprite != nullptr) background->SetSprite(sprite);
    background->color = complete ? completeColour : incompleteColour;
}

void MileStoneView::SetClaimState(bool claimed) {
    if (claimed) {
        SetBackground(true);
        // Hides what SetMileStoneView has filled, which is why the claim state has to be set after
        // it.
        for (const engine::Weak<RewardItemView>& entry : _rewardViewList)
            if (RewardItemView* view = entry.Get()) view->gameObject().SetActive(false);
        SetFill(1.0f);
        return;
    }
    if (engine::GameObject* idle = rewardsIdleFx.Get()) idle->SetActive(true);
    SetBackground(false);
    SetFill(0.0f);
}

void MileStoneView::SetClaimFx() {
    if (engine::GameObject* idle = rewardsIdleFx.Get()) idle->SetActive(false);
    if (engine::GameObject* fx = rewardsFx.Get()) fx->SetActive(true);
    SetBackground(true);
    SetFill(1.0f);
    if (engine::GameObject* fx = stateFx.Get()) fx->SetActive(true);
    StartCoroutine(ShrinkRewards());
}

engine::Routine MileStoneView::ShrinkRewards() {
    for (float t = 0.0f; t < 0.3f;) {
        t += engine::Time::DeltaTime();
        // Time is added before scaling, so the last step can overshoot. With 0.2 s frames the
        // scale is about 0.33, then t is 0.4 and the clamp gives 0 instead of a negative, mirrored
        // scale.
        const float scale = std::max(0.0f, 1.0f - t / 0.3f);
        for (const engine::Weak<RewardItemView>& entry : _rewardViewList)
            if (RewardItemView* view = entry.Get()) view->transform().SetLocalScale({scale, scale, 1.0f});
        co_await engine::NextFrame();
    }
    for (const engine::Weak<RewardItemView>& entry : _rewardViewList) {
        if (RewardItemView* view = entry.Get()) {
            // Full size is restored before hiding, otherwise a view reused for another reward
            // would come back at scale 0.
            view->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            view->gameObject().SetActive(false);
        }
    }
}

void MileStoneView::SetFill(float amount) {
    if (engine::Image* fill = fillBar.Get()) fill->SetFillAmount(amount);
}

float MileStoneView::Fill() const {
    const engine::Image* fill = fillBar.Get();
    // A row without a bar reads as empty.
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

void MileStoneView::OnDisable() {
    // Ends the claim effects with the row, so they aren't still on when it is enabled again.
    if (engine::GameObject* fx = rewardsFx.Get()) fx->SetActive(false);
    if (engine::GameObject* fx = stateFx.Get()) fx->SetActive(false);
}

}  // namespace game
