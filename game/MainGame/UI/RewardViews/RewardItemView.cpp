#include "game/MainGame/UI/RewardViews/RewardItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Handler/SpriteHandler.h"

namespace game {

void RewardItemView::SetReward(const RewardData& rewardData, bool isActive) {
    if (engine::Image* image = _rewardImage.Get())
        image->SetSprite(SpriteHandler::PictureOf(rewardData.Id()));
    if (engine::Text* text = _rewardText.Get()) text->SetText("x" + std::to_string(rewardData.quantity));
    gameObject().SetActive(isActive);
}

void RewardItemView::PlayEffect() {
    engine::ParticleSystem* effect = _glowEffect.Get();
    if (effect == nullptr) return;
    effect->gameObject().SetActive(true);
    effect->Play();
}

}  // namespace game
