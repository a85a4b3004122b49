/*
 * Plays the keys as a chain of coroutines: each Transition blends one pair frame by frame, then
 * starts the next pair, goes back to key 0 when looping, or calls the stored end action.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/CustomAnimator.h"

#include "engine/core/Time.h"

namespace game {

void CustomAnimator::StartAnimation(std::function<void()> onEnd) {
    onAnimationEnd = std::move(onEnd);
    StartStateTransition(0);
}

void CustomAnimator::StartStateTransition(int index) {
    StartCoroutine(Transition(index));
}

void CustomAnimator::OnAnimationOver() {
    if (onAnimationEnd) onAnimationEnd();
}

void CustomAnimator::OnEnable() {
    if (isPlayOnEnable) StartStateTransition(0);
}

engine::Routine CustomAnimator::Transition(int index) {
    const int keys = static_cast<int>(animationKeys.size());
    if (index + 1 < keys) {
        const AnimationKeyData from = animationKeys[index];
        const AnimationKeyData to = animationKeys[index + 1];
        for (float t = 0.0f; t < 1.0f;) {
            // With a keyDuration of 1 and frames of 0.25 seconds, the blend takes four steps.
            t += engine::Time::DeltaTime() / from.keyDuration;
            float c = animationCurve.Evaluate(t);
            if (engine::GameObject* target = objTransform.Get()) {
                engine::Transform& pose = target->transform();
                pose.SetLocalPosition(from.position + (to.position - from.position) * c);
                // Unclamped, like the position and scale blends, so a curve that leaves 0..1
                // overshoots in all three.
                pose.SetLocalRotation(engine::Quaternion::LerpUnclamped(from.qRotation, to.qRotation, c));
                pose.SetLocalScale(from.scale + (to.scale - from.scale) * c);
            }
            co_await engine::NextFrame();
        }
    }
    // With 3 keys only index 0 has a following pair; index 1 already ends on the last key.
    if (index < keys - 2) {
        StartStateTransition(index + 1);
    } else if (isLooping) {
        StartStateTransition(0);
    } else {
        OnAnimationOver();
    }
}

}  // namespace game
