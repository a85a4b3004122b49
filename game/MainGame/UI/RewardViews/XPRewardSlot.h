#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One reward slot of the level-up popup. On the slot's object, for as long as the popup.
class XPRewardSlot final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Text> rewardText;

    /// The reward's sprite and "x" quantity, and shows the slot.
    void SetReward(const RewardData& rewardData);
    /// Touches the object only when its state differs.
    void SetActive(bool flag);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<XPRewardSlot>(*this);
    }
};

}  // namespace game
