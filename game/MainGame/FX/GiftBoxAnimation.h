#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/GiftboxRewardAnimation.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The gift box reveal of a reward popup: the box flies in and opens, its
/// rewards appear in a row, and a tap sends them to their counters before
/// the caller's completion runs. Three stages: flying in (claim off),
/// revealed (claim on, hint shown), claiming (claim off, flights running).
/// On the box's object inside its popup; everything stops when it is off.
class GiftBoxAnimation final : public engine::Behaviour {
public:
    static constexpr float kDropWorldUnits = 3.0f;  // the flight sinks this far at its end

    engine::Weak<GiftboxRewardAnimation> _giftboxRewardAnimation;
    engine::Weak<engine::Animator> _giftboxAnimator;  // may be empty
    std::string _giftInAnimation, _giftClaimAnimation;
    float giftboxInAnimationTime = 0.5f;  // the flight, game seconds; > 0
    engine::Weak<engine::RectTransform> endTransform;
    engine::Weak<engine::GameObject> objectToAnimate;  // the box that flies
    engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Weak<engine::Animator> _rewardAnimation;  // may be empty
    std::string _rewardInAnimation, _rewardIdleAnimation;
    engine::Weak<engine::Button> _tapToClaimButton;
    engine::Weak<engine::GameObject> _tapToContinueGO;
    std::function<void()> _onAnimationComplete;
    engine::Weak<engine::RectTransform> startGiftboxTransform;  // set per call

    /// Starts the reveal; onComplete (may be empty) runs once the claimed
    /// rewards have all left.
    void PlayGiftBoxInAnimation(std::vector<RewardData> rewards, engine::RectTransform& start,
                                std::function<void()> onComplete);
    /// The tap-to-claim button's action.
    void OnClaimClicked() { PlayGiftBoxClaimAnimation(); }
    void PlayGiftBoxClaimAnimation();
    bool IsClaimable() const;

    /// A gift box of a reward popup under root, inactive: its title, the box
    /// picture that flies from the popup's start and opens, the reward row and
    /// the claim button with its hint (paths "<name>/Box", "<name>/Rewards/Slot",
    /// "<name>/Claim", "<name>/TapToContinue").
    static GiftBoxAnimation& Template(engine::GameObject& root, const std::string& name,
                                      const std::string& boxSprite, const std::string& titleText);

private:
    engine::Routine FlyIn();
    void PlayOn(const engine::Weak<engine::Animator>& animator, const std::string& state);
    void SetClaimable(bool claimable);

    engine::Subscription claimClick_;
};

}  // namespace game
