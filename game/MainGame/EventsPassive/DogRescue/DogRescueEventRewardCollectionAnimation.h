#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// The claim of an event's row of reward views: gift-box rewards grow out of
/// their views and fly into the board's gift box, every other reward takes
/// the common reward flight to its counter. The views, the rewards and the
/// flying copies are matched by index. A component of a reward row, reused
/// for every claim; a new claim overwrites what a running one reads. No
/// event view calls it yet: every claim shows the common reward view.
class DogRescueEventRewardCollectionAnimation final : public engine::Behaviour {
public:
    std::vector<engine::Weak<engine::Image>> rewards;  // the flying copies, hidden; set by the template
    float animationTime = 0.6f;                        // seconds of a gift's flight and of the closing wait
    float rewardDelay = 0.15f;                         // seconds between two rewards of the claim
    engine::AnimationCurve positionAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void PlayRewardCollectionAnimation(const std::vector<engine::Weak<RewardItemView>>& rewardViews,
                                       const std::vector<RewardData>& rewardDatas,
                                       std::function<void()> endAnimationAction);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DogRescueEventRewardCollectionAnimation>(*this);
    }

private:
    engine::Routine PlayRewardScaleAnimation(std::function<void()> endAnimationAction);
    engine::Routine PlayRewardClaimAnimation(std::function<void()> endAnimationAction);
    engine::Routine DoRewardCollectionAnimation(std::size_t index);
    engine::Image* Copy(std::size_t index) const;
    bool IsGift(std::size_t index) const;

    std::vector<engine::SpritePtr> rewardSprites;
    std::vector<engine::Weak<engine::RectTransform>> rewardTransforms;
    std::vector<engine::Weak<RewardItemView>> rewardViews_;
    std::vector<RewardData> rewardData;
};

}  // namespace game
