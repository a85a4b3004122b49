#include "game/MainGame/FX/AnimationHandler.h"

#include <utility>

namespace game {

void AnimationHandler::WaitAndCall(const engine::Animator& animator, std::string_view clipName,
                                   std::function<void()> action) {
    WaitAndCall(GetAnimatorClipLength(animator, clipName), std::move(action));
}

void AnimationHandler::WaitAndCall(float seconds, std::function<void()> action) {
    StartCoroutine(Wait(seconds, std::move(action)));
}

float AnimationHandler::GetAnimatorClipLength(const engine::Animator& animator, std::string_view clipName) {
    return animator.GetClipLength(clipName);
}

engine::Routine AnimationHandler::Wait(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    if (action) action();
}

}  // namespace game
