/*
 * Init caches the animation's length, and PlayEffect starts the animation unlooped beside a wait
 * of that length. Without Init the wait keeps its default of 0 seconds.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/RigFxEffect.h"

#include "engine/core/GameObject.h"

namespace game {

void RigFxEffect::Init() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    duration = skeleton == nullptr ? 0.0f : skeleton->AnimationDuration(animationId);
}

void RigFxEffect::PlayEffect() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        skeleton->gameObject().SetActive(true);
        if (engine::AnimationState* state = skeleton->animationState())
            state->SetAnimation(0, animationId, false);
    }
    routine = StartCoroutine(WaitForAnimation());
}

engine::Routine RigFxEffect::WaitForAnimation() {
    co_await engine::WaitSeconds(duration);
    // Cleared before EndEffect, so a replay started from there keeps its new handle.
    routine = {};
    EndEffect();
}

}  // namespace game
