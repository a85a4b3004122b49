#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// The reward that flies from an opened plate down to the reward row: one
/// entry placed over the plate's reward picture (hidden meanwhile) and moved
/// along the progress curve to the row. On an overlay of the plate view, off
/// between flights.
class RewardAnimationView final : public engine::Behaviour {
public:
    engine::Weak<RewardItemView> rewardItemView;  // the flying entry
    float duration = 1.0f;                        // seconds
    engine::AnimationCurve moveAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    /// Flies reward from the source's position to end (world), then runs
    /// onAnimationOver. A flight already under way lands at once first.
    void PlayRewardCollectAnimation(const RewardData& reward, engine::Transform* from, engine::Vector3 end,
                                    std::function<void()> onAnimationOver);
    bool IsFlying() const { return flying_; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardAnimationView>(*this);
    }

protected:
    void Update() override;

private:
    void Land();

    std::function<void()> onAnimationOver_;
    engine::Weak<engine::GameObject> source_;
    engine::Vector3 start_, end_;
    float elapsed_ = 0.0f;
    bool flying_ = false;
};

}  // namespace game
