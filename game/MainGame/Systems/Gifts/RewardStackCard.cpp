/*
 * Shows or hides a card's picture object, whose active flag is the only record of the card having
 * an image; ResetImage leaves the old sprite set, and SetImage replaces it before showing.
 */
#include "game/MainGame/Systems/Gifts/RewardStackCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void RewardStackCard::SetImage(const std::string& rewardName) {
    engine::Image* image = rewardImage.Get();
    if (image == nullptr) return;
    image->SetSprite(SpriteHandler::PictureOf(rewardName));
    image->gameObject().SetActive(true);
}

void RewardStackCard::ResetImage() {
    if (engine::Image* image = rewardImage.Get()) image->gameObject().SetActive(false);
}

bool RewardStackCard::HasImage() const {
    engine::Image* image = rewardImage.Get();
    return image != nullptr && image->gameObject().activeSelf();
}

}  // namespace game
