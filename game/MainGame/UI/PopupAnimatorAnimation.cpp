/*
 * Plays a popup's show or hide state and reports back once the clip's time has passed, both
 * directions going through PlayAndWait.
 */
#include "game/MainGame/UI/PopupAnimatorAnimation.h"

#include <utility>

#include "engine/anim/Animator.h"

namespace game {

float PopupAnimatorAnimation::GetClipLength(const std::string& clipName) const {
    engine::Animator* target = animator.Get();
    return target == nullptr ? 0.0f : target->GetClipLength(clipName);
}

engine::Routine PopupAnimatorAnimation::DoShowFx(std::function<void()> onShown) {
    return PlayAndWait(inAnimation, std::move(onShown));
}

engine::Routine PopupAnimatorAnimation::DoHideFx(std::function<void()> onHidden) {
    return PlayAndWait(outAnimation, std::move(onHidden));
}

engine::Routine PopupAnimatorAnimation::PlayAndWait(std::string state, std::function<void()> onDone) {
    if (engine::Animator* target = animator.Get()) target->Play(state);
    // The state name is also used as the clip name, so the two must match; otherwise, or without
    // an animator, the length is 0.
    co_await engine::WaitSeconds(GetClipLength(state));
    BlockInput(false);
    if (onDone) onDone();
}

}  // namespace game
