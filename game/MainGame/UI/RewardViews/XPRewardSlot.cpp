/*
 * Fills a level-up slot with a reward's picture and count, skipping whichever part is absent, and
 * switches it on.
 */
#include "game/MainGame/UI/RewardViews/XPRewardSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void XPRewardSlot::SetReward(const RewardData& rewardData) {
    SetActive(true);
    if (engine::Image* image = rewardImage.Get()) image->SetSprite(SpriteHandler::PictureOf(rewardData.Id()));
    if (engine::Text* text = rewardText.Get()) text->SetText("x" + std::to_string(rewardData.quantity));
}

void XPRewardSlot::SetActive(bool flag) {
    // Compares the slot's own flag, which does not depend on whether its parents are active.
    if (gameObject().activeSelf() != flag) gameObject().SetActive(flag);
}

}  // namespace game
