/*
 * Moves one reward entry from a plate to the row, a step per Update, and reports its arrival.
 * PlayRewardCollectAnimation stores the flight's state, Update advances it, and Land ends it,
 * whether time ran out or a new flight cut in.
 */
#include "game/MainGame/EventsPassive/HotPlate/RewardAnimationView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RewardAnimationView::PlayRewardCollectAnimation(const RewardData& reward, engine::Transform* from,
                                                     engine::Vector3 end,
                                                     std::function<void()> onAnimationOver) {
    // Finishes the old flight first, so its callback still runs before its state is overwritten.
    if (flying_) Land();
    RewardItemView* entry = rewardItemView.Get();
    gameObject().SetActive(true);
    start_ = from != nullptr ? from->position() : end;
    end_ = end;
    elapsed_ = 0.0f;
    onAnimationOver_ = std::move(onAnimationOver);
    source_ = from != nullptr ? &from->gameObject() : nullptr;
    if (entry != nullptr) {
        entry->SetReward(reward, true);
        entry->transform().SetPosition(start_);
    }
    if (engine::GameObject* source = source_.Get()) source->SetActive(false);
    flying_ = true;
}

void RewardAnimationView::Update() {
    if (!flying_) return;
    elapsed_ += engine::Time::DeltaTime();
    if (elapsed_ >= duration) {
        Land();
        return;
    }
    const float t = duration > 0.0f ? elapsed_ / duration : 1.0f;
    // Clamped so that a curve overshooting 0 to 1 can't carry the entry past either end.
    const float progress = std::clamp(moveAnimationCurve.Evaluate(t), 0.0f, 1.0f);
    if (RewardItemView* entry = rewardItemView.Get())
        entry->transform().SetPosition(start_ + (end_ - start_) * progress);
}

void RewardAnimationView::Land() {
    // Cleared before the callback, which may start another flight; that call must not land this
    // one again. The callback is moved out first for the same reason, leaving the field free for a
    // new one.
    flying_ = false;
    RewardItemView* entry = rewardItemView.Get();
    if (entry != nullptr) entry->transform().SetPosition(end_);
    std::function<void()> done = std::move(onAnimationOver_);
    onAnimationOver_ = {};
    if (done) done();
    if (entry != nullptr) entry->gameObject().SetActive(false);
    if (!flying_) gameObject().SetActive(false);
}

}  // namespace game
