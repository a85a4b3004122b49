#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/Curves/CoreGame/ScaleWithCurve.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// The bubble that shows what a Halloween character pays, beside the reward
/// box tapped in the main view's progress bar; a tap anywhere shrinks it
/// away. Part of the main view, which owns it; hidden until asked.
class RewardInfoPanel final : public engine::Behaviour {
public:
    engine::Weak<CoreGame::ScaleWithCurve> scaleWithCurve;  // the bubble that grows in
    std::vector<engine::Weak<RewardItemView>> rewardItems;

    void ShowInformation(const std::vector<RewardData>& rewards, const engine::Transform& target);
    void OnBackClick();  // shrinks the bubble, then hides the panel

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardInfoPanel>(*this);
    }
};

}  // namespace game
