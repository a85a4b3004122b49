#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// The tooltip of one rank's rewards over the Food Truck race view, opened by
/// that rank's gift; any release of the pointer closes it. On its object in
/// the race view, for as long as the view.
class FoodTruckRewardView final : public engine::Behaviour {
public:
    std::vector<engine::Weak<RewardItemView>> rewardItemViews;  // at least as many as a rank's rewards

    void SetView(const std::vector<RewardData>& rewards);
    void ShowRewardView();
    void HideRewardView();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckRewardView>(*this);
    }

protected:
    void Update() override;

private:
    std::int64_t shownFrame_ = -1;  // the tap that opened it is not the release that closes it
};

}  // namespace game
