#pragma once
#include <memory>

#include "engine/material/Material.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// One reward of a calendar card: the reward cell with its picture, "x"
/// quantity and glow, which a claimed day greys. On the cell's object under
/// its card, for as long as the calendar view.
class DailyRewardItemView final : public RewardItemView {
public:
    /// The picture's material: the grey one for a claimed day, none to draw it plain.
    void SetGrayScaleMaterial(const engine::MaterialPtr& material);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyRewardItemView>(*this);
    }
};

}  // namespace game
