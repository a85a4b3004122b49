/*
 * Nests two coroutines: Cycle starts a Sweep, waits until it is no longer running, then starts the
 * next or restores the saved angles. routine_ holds whichever was started last. Start saves the
 * angles that each cycle returns to.
 */
#include "game/MainGame/FX/Curves/RotateCurve.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RotateCurve::Start() {
    if (spriteObject.Get() == nullptr) spriteObject = &gameObject();
    objectAngle = spriteObject.Get()->transform().eulerAngles();
    if (isPlayOnEnable) StartAnimation();  // the first enable came before Start
}

void RotateCurve::OnEnable() {
    if (isPlayOnEnable && spriteObject.Get() != nullptr) StartAnimation();
}

void RotateCurve::StartAnimation() {
    StopAnimation();
    if (!gameObject().activeInHierarchy() || !gameObject().activeSelf()) return;
    // Repeated here because a caller may start the animation before Start has filled in the
    // target.
    if (spriteObject.Get() == nullptr) spriteObject = &gameObject();
    routine_ = StartCoroutine(Cycle());
}

void RotateCurve::StopAnimation() {
    StopCoroutine(routine_);
}

engine::Routine RotateCurve::Cycle() {
    do {
        for (int i = 0; i < rotationCount; ++i) {
            // Each sweep takes the handle over, so StopAnimation reaches only the sweep.
            routine_ = StartCoroutine(Sweep());
            // The wait holds its own copy of the handle, so it keeps watching this sweep even if
            // routine_ is replaced.
            engine::RoutineHandle sweep = routine_;
            engine::WaitWhile running([sweep] { return sweep.Running(); });
            co_await running;
        }
        if (engine::GameObject* object = spriteObject.Get()) object->transform().SetEulerAngles(objectAngle);
        engine::WaitSeconds pause(interval);
        co_await pause;
    } while (isLooping);
}

engine::Routine RotateCurve::Sweep() {
    float rate = 1.0f / std::max(time, 1e-4f);
    for (float t = 0.0f; t < 1.0f;) {
        t += rate * engine::Time::DeltaTime();
        // Start -30, end 30 and a curve value of 0.25 give -15 degrees. x and y are written as
        // zero until the cycle restores the saved angles.
        float angle =
            static_cast<float>(startAngle) + static_cast<float>(endAngle - startAngle) * curve.Evaluate(t);
        if (engine::GameObject* object = spriteObject.Get())
            object->transform().SetEulerAngles({0.0f, 0.0f, angle});
        co_await engine::NextFrame();
    }
}

}  // namespace game
