/*
 * Fills one reward slot from a RewardData and switches the slot on; a missing image or text is
 * skipped.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntRewardView.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

std::string TreasureHuntRewardView::CountText(const RewardData& reward) {
    // Whole minutes, rounded down: 5400 s gives "90m" and 90 s gives "1m".
    if (reward.Id() == "InfiniteEnergy") return std::to_string(reward.quantity / 60) + "m";
    return "x" + std::to_string(reward.quantity);
}

void TreasureHuntRewardView::SetRewardData(const RewardData& reward) {
    if (engine::Image* image = _rewardImage.Get()) image->SetSprite(SpriteHandler::PictureOf(reward.Id()));
    if (engine::Text* text = _rewardCountText.Get()) text->SetText(CountText(reward));
    gameObject().SetActive(true);
}

}  // namespace game
