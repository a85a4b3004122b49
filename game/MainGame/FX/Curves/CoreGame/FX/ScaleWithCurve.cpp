/*
 * Writes an object's scale from per-axis curves, one sample per frame, through SetScale, which
 * both sweeps share. The start methods stop the sweep in routine_ first, so a new request replaces
 * the running one. Forward and reverse differ in when they call back: before the pause going
 * forward, after it in reverse.
 */
#include "game/MainGame/FX/Curves/CoreGame/FX/ScaleWithCurve.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::CoreGame::FX {

void ScaleWithCurve::Awake() {
    if (SpriteObject.Get() == nullptr) SpriteObject = &gameObject();
    // The object's own scale seeds the field, so z keeps this value while canScaleZ is off.
    if (engine::GameObject* object = SpriteObject.Get()) scale = object->transform().localScale();
}

void ScaleWithCurve::OnEnable() {
    if (isPlayOnEnable) StartAnimation({});
}

void ScaleWithCurve::OnDisable() {
    if (engine::GameObject* object = SpriteObject.Get())
        object->transform().SetLocalScale(engine::Vector3::One());
}

void ScaleWithCurve::StartAnimation(std::function<void()> onAnimationComplete) {
    StopAnimation();
    if (!gameObject().activeInHierarchy()) return;
    routine_ = StartCoroutine(Forward(std::move(onAnimationComplete)));
}

void ScaleWithCurve::StartReversAnimation(std::function<void()> onAnimationComplete) {
    StopAnimation();
    if (!gameObject().activeInHierarchy()) return;
    routine_ = StartCoroutine(Reverse(std::move(onAnimationComplete)));
}

void ScaleWithCurve::StopAnimation() {
    StopCoroutine(routine_);
}

void ScaleWithCurve::SetScale(float i) {
    scale.x = scaleCurveX.Evaluate(i);
    scale.y = scaleCurveY.Evaluate(i);
    if (canScaleZ) scale.z = scaleCurveZ.Evaluate(i);
    if (engine::GameObject* object = SpriteObject.Get()) object->transform().SetLocalScale(scale);
}

engine::Routine ScaleWithCurve::Forward(std::function<void()> onAnimationComplete) {
    // The floor keeps the division finite when time is zero or negative: the rate is then 10000
    // and one ordinary frame ends the sweep.
    float rate = 1.0f / std::max(time, 1e-4f);
    for (float t = 0.0f; t < 1.0f;) {
        t += rate * engine::Time::DeltaTime();
        SetScale(t);
        co_await engine::NextFrame();
    }
    if (onAnimationComplete) onAnimationComplete();  // before the pause
    engine::WaitSeconds pause(interval);
    co_await pause;
    if (isLooping) {
        // The callback is not passed on, so a looping animation calls it once, after the first
        // sweep.
        StartAnimation({});
        co_return;
    }
    StopAnimation();
}

engine::Routine ScaleWithCurve::Reverse(std::function<void()> onAnimationComplete) {
    float rate = 1.0f / std::max(time, 1e-4f);
    for (float t = 1.0f; t > 0.0f;) {
        t -= rate * engine::Time::DeltaTime();
        SetScale(t);
        co_await engine::NextFrame();
    }
    engine::WaitSeconds pause(interval);
    co_await pause;
    // Stopping comes before the callback, which may itself start a new animation that a later stop
    // would cancel.
    StopAnimation();
    if (onAnimationComplete) onAnimationComplete();
}

}  // namespace game::CoreGame::FX
