/*
 * Fills a reward cell with the picture found for the reward's id and its quantity, so 5 reads
 * "x5"; filling it also makes the cell visible.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSlotReward.h"

#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void TaskSlotReward::SetReward(const RewardData& reward) {
    SetActive(true);
    if (engine::Image* image = rewardImage.Get()) image->SetSprite(ItemSprite(reward.Id()));
    if (engine::Text* text = rewardText.Get()) text->SetText("x" + std::to_string(reward.quantity));
}

engine::SpritePtr TaskSlotReward::ItemSprite(const std::string& id) {
    return SpriteHandler::PictureOf(id);
}

}  // namespace game
