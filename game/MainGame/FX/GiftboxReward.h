#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One slot of a gift box's reward row: the reward's picture and "x" count,
/// an optional idle bob and its sparkles. On the slot's object; the row
/// clones the first slot when it needs more.
class GiftboxReward final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Text> rewardCount;
    engine::Weak<engine::Animator> rewardMovement;  // may be empty
    std::string idleAnimation;
    std::vector<engine::Weak<engine::ParticleSystem>> ps;

    /// The reward's sprite and "x" quantity; shows the slot.
    void SetGiftReward(const RewardData& reward);
    void SetActive(bool active) { gameObject().SetActive(active); }
    bool IsShown() const { return gameObject().activeSelf(); }
    void PlayParticle();
    void PlayRewardIdleAnimation();

    /// Points a copy's references at the copy's own children, found by
    /// their path below the original slot.
    void RebindAsCopyOf(const GiftboxReward& original);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<GiftboxReward>(*this);
    }
};

}  // namespace game
