#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One goal level in a Dog Rescue popup's ladder: the level's reward
/// pictures, and a paid or an open look. On its object in the popup, for as
/// long as the popup.
class RewardSlotView final : public engine::Behaviour {
public:
    std::vector<engine::Weak<engine::Image>> _rewardImages;  // wired by SetSlot
    engine::Weak<engine::GameObject> _completeGO;            // shown for a paid level
    engine::Weak<engine::GameObject> _runningGO;             // shown otherwise

    /// Image i shows reward i; images past the list stay as they are. Switches the slot on.
    void SetRewardsSprite(const std::vector<RewardData>& rewards);
    void SetBarSprite(bool completed);
    void SetRewardStatus(bool completed) { SetBarSprite(completed); }
    /// Wires the fields from the slot's images by their names, depth first.
    void SetSlot();

    bool IsCompleteShown() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardSlotView>(*this);
    }
};

}  // namespace game
