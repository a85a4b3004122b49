#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// A reward slot of a treasure-hunt card: the reward's picture and count,
/// infinite energy as whole minutes. On its slot object under the card.
class TreasureHuntRewardView final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Text> _rewardCountText;

    /// The picture, "x" and the quantity ("60m" for 3600 s of infinite energy), and the slot on.
    void SetRewardData(const RewardData& reward);
    static std::string CountText(const RewardData& reward);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TreasureHuntRewardView>(*this);
    }
};

}  // namespace game
