/*
 * Turns a rectangle by half turns from one coroutine, each reading its start angle from the
 * rectangle itself. Enabling resets the angle and honours the delay, while startHourGlassAnimation
 * goes on from the current angle at once. Both stop the earlier coroutine first.
 */
#include "game/MainGame/FX/Curves/RotationWithCurve.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RotationWithCurve::SetSprite() {
    hourGlassRect = GetComponent<engine::RectTransform>();
}

void RotationWithCurve::OnEnable() {
    if (hourGlassRect.Get() == nullptr) SetSprite();
    // The reset precedes the coroutine, which takes its first start angle from the rectangle.
    if (engine::RectTransform* rect = hourGlassRect.Get())
        rect->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    StopCoroutine(routine_);
    routine_ = StartCoroutine(Turn(isDelayApplicable ? delay : 0.0f));
}

void RotationWithCurve::startHourGlassAnimation() {
    StopCoroutine(routine_);
    if (!gameObject().activeInHierarchy()) return;
    routine_ = StartCoroutine(Turn(0.0f));
}

engine::Routine RotationWithCurve::Turn(float wait) {
    if (wait > 0.0f) {
        engine::WaitSeconds first(wait);
        co_await first;
    }
    float rate = 1.0f / std::max(time, 1e-4f);
    do {
        engine::RectTransform* rect = hourGlassRect.Get();
        if (rect == nullptr) co_return;
        engine::Vector3 from = rect->transform().eulerAngles();
        // The target is relative: a restart at 90 degrees aims for 270.
        engine::Vector3 to = from + engine::Vector3{0.0f, 0.0f, 180.0f};
        for (float t = 0.0f; t < 1.0f;) {
            t += rate * engine::Time::DeltaTime();
            // Fetched again each frame, since the rectangle may be destroyed while the coroutine
            // waits. The unclamped blend lets a curve overshoot: 1.1 from 0 gives 198 degrees.
            if (engine::RectTransform* r = hourGlassRect.Get())
                r->transform().SetEulerAngles(
                    engine::Vector3::LerpUnclamped(from, to, hourglassAnimationCurve.Evaluate(t)));
            co_await engine::NextFrame();
        }
        engine::WaitSeconds pause(interval);
        co_await pause;
    } while (isLooping);
}

}  // namespace game
