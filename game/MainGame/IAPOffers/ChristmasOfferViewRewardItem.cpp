/*
 * Fills one slot from a reward; a missing picture or label is skipped on its own, so the other is
 * still set. A quantity of 5 reads "x5".
 */
#include "game/MainGame/IAPOffers/ChristmasOfferViewRewardItem.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void ChristmasOfferViewRewardItem::SetData(const RewardData& reward) {
    if (engine::Image* picture = image.Get()) picture->SetSprite(SpriteHandler::PictureOf(reward.Id()));
    if (engine::Text* label = text.Get()) label->SetText("x" + std::to_string(reward.quantity));
}

}  // namespace game
