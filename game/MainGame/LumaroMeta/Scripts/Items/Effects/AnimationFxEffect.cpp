/*
 * Starts an animator state by name and polls the animator each frame to learn when it is over. The
 * wait has two stages, first until the state is entered and then until it is left or played
 * through, each with its own frame limit. Init must run before PlayEffect, because the wait
 * recognises the state by the hash stored there.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/AnimationFxEffect.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kEnterFrames = 1000;
constexpr int kPlayFrames = 3000;

}  // namespace

void AnimationFxEffect::Init() {
    animatorStateHash = engine::Animator::StringToHash(clipName);
}

void AnimationFxEffect::PlayEffect() {
    if (engine::Animator* animator = targetAnimator.Get()) animator->Play(clipName);
    routine = StartCoroutine(WaitForClip());
}

float AnimationFxEffect::GetAnimationTime() const {
    engine::Animator* animator = targetAnimator.Get();
    if (animator == nullptr) return 0.0f;
    for (const engine::AnimatorClipInfo& clip : animator->Clips())
        if (clip.name == clipName) return std::max(clip.length, CLAMP);
    return 0.0f;
}

engine::Routine AnimationFxEffect::WaitForClip() {
    // The state is first read one frame after Play was called.
    co_await engine::NextFrame();
    // The routine belongs to this effect, so it stops with it; the animator may go on its own.
    for (int frames = 0;; ++frames) {
        engine::Animator* animator = targetAnimator.Get();
        // An animator that has gone away breaks out of both loops, so the effect still ends,
        // without an error.
        if (animator == nullptr) break;
        engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.shortNameHash == animatorStateHash) break;
        if (frames >= kEnterFrames) {
            engine::Log::Error("State Name Loop Overflow " + std::to_string(state.shortNameHash) + " " +
                               naeme + " Forcing end " + std::to_string(animatorStateHash) + " + " +
                               clipName);
            // The handle is emptied before EndEffect on each way out, so whatever runs from there
            // finds no wait recorded.
            routine = {};
            EndEffect();
            co_return;
        }
        co_await engine::NextFrame();
    }
    for (int frames = 0;; ++frames) {
        engine::Animator* animator = targetAnimator.Get();
        if (animator == nullptr) break;
        engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // Leaving the state counts as finished too, so an interrupted clip does not hold the
        // effect until the frame limit.
        if (state.shortNameHash != animatorStateHash || state.normalizedTime >= 1.0f) break;
        if (frames >= kPlayFrames) {
            engine::Log::Error("Normalized Time Loop Overflow " + naeme);
            routine = {};
            EndEffect();
            co_return;
        }
        co_await engine::NextFrame();
    }
    routine = {};
    EndEffect();
}

}  // namespace game
