/*
 * Runs forward and reverse scaling through one coroutine, Sweep, which hands each frame's curve
 * position to Apply. Starting stops the sweep in routine_ first, and an inactive object gets no
 * new one. Awake settles the target before reading its scale, so the z that Apply leaves alone
 * without canScaleZ is the object's own.
 */
#include "game/MainGame/FX/Curves/CoreGame/ScaleWithCurve.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::CoreGame {

void ScaleWithCurve::Awake() {
    SetSprite();
    if (engine::GameObject* object = SpriteObject.Get()) scale = object->transform().localScale();
}

void ScaleWithCurve::SetSprite() {
    if (SpriteObject.Get() == nullptr) SpriteObject = &gameObject();
}

void ScaleWithCurve::OnEnable() {
    if (isPlayOnEnable) StartAnimation({});
}

void ScaleWithCurve::StartAnimation(std::function<void()> onAnimationComplete) {
    StopAnimation();
    if (!gameObject().activeInHierarchy() || !gameObject().activeSelf()) return;
    routine_ = StartCoroutine(Sweep(false, std::move(onAnimationComplete)));
}

void ScaleWithCurve::StartReverseAnimation(std::function<void()> onAnimationComplete) {
    StopAnimation();
    if (!gameObject().activeInHierarchy() || !gameObject().activeSelf()) return;
    routine_ = StartCoroutine(Sweep(true, std::move(onAnimationComplete)));
}

void ScaleWithCurve::StopAnimation() {
    StopCoroutine(routine_);
}

void ScaleWithCurve::Apply(float t) {
    scale.x = scaleCurveX.Evaluate(t);
    scale.y = scaleCurveY.Evaluate(t);
    if (canScaleZ) scale.z = scaleCurveZ.Evaluate(t);
    if (engine::GameObject* object = SpriteObject.Get()) object->transform().SetLocalScale(scale);
}

engine::Routine ScaleWithCurve::Sweep(bool reverse, std::function<void()> onAnimationComplete) {
    float rate = 1.0f / std::max(time, 1e-4f);
    for (float t = 0.0f; t < 1.0f;) {
        t += rate * engine::Time::DeltaTime();
        // t counts up in both directions and is mirrored for reverse: with time 0.5 and a 0.1 s
        // frame, t is 0.2 and the curves are read at 0.8.
        Apply(reverse ? 1.0f - t : t);
        co_await engine::NextFrame();
    }
    engine::WaitSeconds pause(interval);
    co_await pause;
    if (isLooping && !reverse) {
        StartAnimation({});  // a looping sweep's callback is never called
        co_return;
    }
    // The finished sweep is released first, so the callback can start another without losing it.
    StopAnimation();
    if (onAnimationComplete) onAnimationComplete();
}

}  // namespace game::CoreGame
