/*
 * Runs callbacks after a delay, given in seconds or taken from an animator clip. Both WaitAndCall
 * forms end in the Wait coroutine, started on this handler; PlayAndCall is the static entry that
 * finds the handler itself.
 */
#include "game/MainGame/FX/AnimationHandler.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

AnimationHandler& AnimationHandler::AddTo(engine::Scene& scene) {
    engine::GameObject& object = engine::GameObject::CreateInScene("AnimationHandler", scene);
    CounterAnimation& counter = object.AddComponent<CounterAnimation>();
    AnimationHandler& handler = object.AddComponent<AnimationHandler>();
    handler.counterAnimation = &counter;
    return handler;
}

void AnimationHandler::WaitAndCall(const engine::Animator& animator, std::string_view clipName,
                                   std::function<void()> action) {
    // The length is read right away, so neither the animator nor clipName has to outlive this
    // call.
    WaitAndCall(GetAnimatorClipLength(animator, clipName), std::move(action));
}

void AnimationHandler::WaitAndCall(float seconds, std::function<void()> action) {
    StartCoroutine(Wait(seconds, std::move(action)));
}

void AnimationHandler::PlayAndCall(engine::Animator* animator, const std::string& state,
                                   std::function<void()> action) {
    AnimationHandler* delays = Instance();
    if (animator == nullptr || delays == nullptr) {
        if (action) action();
        return;
    }
    animator->Play(state);
    // The state name doubles as the clip name. If they differ, the length is 0 and action comes
    // about a frame later.
    delays->WaitAndCall(*animator, state, std::move(action));
}

float AnimationHandler::GetAnimatorClipLength(const engine::Animator& animator, std::string_view clipName) {
    return animator.GetClipLength(clipName);
}

// action is taken by value so that the coroutine owns it across the wait; a reference could dangle
// by then.
engine::Routine AnimationHandler::Wait(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    if (action) action();
}

}  // namespace game
