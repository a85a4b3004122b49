#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimator.h"

namespace game {

void CharacterAnimator::PlayInitialAnimation() {
    CharacterSkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton == nullptr) return;
    skeleton->SetEnabled(true);
    skeleton->SetAnimation(IdleSadAnimationId, true, 0);
}

}  // namespace game
