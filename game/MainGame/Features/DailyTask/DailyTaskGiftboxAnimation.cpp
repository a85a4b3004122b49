/*
 * Puts a daily-task face on the shared gift-box reveal: Template lets GiftBoxAnimation build the
 * box, adds this component to the same object and links the two, and the other methods pass their
 * calls on through that link.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskGiftboxAnimation.h"

#include <string>

#include "engine/core/GameObject.h"

namespace game {

void DailyTaskGiftboxAnimation::PlayGiftBoxInAnimation(std::vector<RewardData> rewards,
                                                       engine::RectTransform& start,
                                                       std::function<void()> onComplete) {
    if (GiftBoxAnimation* box = _giftBox.Get()) {
        box->PlayGiftBoxInAnimation(std::move(rewards), start, std::move(onComplete));
    } else if (onComplete) {
        // Without a box there is nothing to wait for, so the callback runs at once; otherwise a
        // caller that goes on from onComplete would stay stuck.
        onComplete();
    }
}

void DailyTaskGiftboxAnimation::OnClaimClicked() {
    if (GiftBoxAnimation* box = _giftBox.Get()) box->OnClaimClicked();
}

DailyTaskGiftboxAnimation& DailyTaskGiftboxAnimation::Template(engine::GameObject& root, int setIndex,
                                                               const std::string& boxSprite) {
    GiftBoxAnimation& box = GiftBoxAnimation::Template(root, "GiftBox" + std::to_string(setIndex), boxSprite,
                                                       "Daily Tasks Complete!");
    DailyTaskGiftboxAnimation& daily = box.gameObject().AddComponent<DailyTaskGiftboxAnimation>();
    daily._giftBox = &box;
    return daily;
}

}  // namespace game
