#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/GiftboxReward.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The row of reward slots of a gift box: shows the rewards, bobs and
/// sparkles them one after another, and sends each off to its counter when
/// claimed. On the row's object, for as long as its gift box; its routines
/// stop when the row is switched off.
class GiftboxRewardAnimation final : public engine::Behaviour {
public:
    static constexpr float kIdleStepSeconds = 0.2f;  // between a slot's bob and its sparkles, game time

    std::vector<engine::Weak<GiftboxReward>> _giftboxRewards;  // at least one; set by the template
    std::vector<RewardData> _rewards;                          // set per call

    /// Slot i shows reward i, cloning the first slot while there are too
    /// few, hiding the rest; then starts the idle sequence.
    void SetRewardView(std::vector<RewardData> rewards);
    /// One flight per shown slot, a frame apart, each slot hidden as it
    /// flies; endAction (may be empty) two frames after the last start. The
    /// wallet must already hold the rewards.
    void PlayRewardCollectionAnimation(std::function<void()> endAction);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<GiftboxRewardAnimation>(*this);
    }

private:
    engine::Routine IdleSequence();
    engine::Routine Collect(std::function<void()> endAction);
};

}  // namespace game
