/*
 * Sets the material on the cell's reward picture, if it has one.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardItemView.h"

namespace game {

void DailyRewardItemView::SetGrayScaleMaterial(const engine::MaterialPtr& material) {
    if (engine::Image* image = RewardImage()) image->material = material;
}

}  // namespace game
