/*
 * Plays a named animation on a canvas character's skeleton; without a graphic, an animation state
 * or an animation of that name, nothing changes.
 */
#include "game/MainGame/CharacterRig/CharacterRigAnimation.h"

namespace game {

void CharacterRigAnimation::SetAnimation(const std::string& animationName, bool loop, int trackIndex) {
    engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
    if (graphic == nullptr || graphic->animationState() == nullptr) return;
    if (graphic->skeletonData()->FindAnimation(animationName) == nullptr) return;
    graphic->animationState()->SetAnimation(trackIndex, animationName, loop);
}

}  // namespace game
