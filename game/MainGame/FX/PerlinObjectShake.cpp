/*
 * Turns the target about z from one endless coroutine that Shake restarts. The place in the noise
 * moves on across cycles while the curve's progress starts again with each one, so the noise
 * itself does not jump between cycles.
 */
#include "game/MainGame/FX/PerlinObjectShake.h"

#include "engine/core/Time.h"
#include "engine/math/Perlin.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace game {

namespace {
constexpr float kNoiseSpan = 100.0f;  // a fresh shake starts anywhere in [0, span] of the noise
}

void PerlinObjectShake::OnEnable() {
    if (animateOnEnable) Shake();
}

void PerlinObjectShake::Shake() {
    SetTime();
    // Two loops at once would both write the rotation and move _time on at double speed.
    StopCoroutine(_shakeRoutine);
    _shakeRoutine = StartCoroutine(Cycles());
}

void PerlinObjectShake::SetTime() {
    _time = engine::Random::Range(0.0f, kNoiseSpan);
}

engine::Routine PerlinObjectShake::Cycles() {
    while (true) {
        const float rate = animationTime > 0.0f ? 1.0f / animationTime : 1e6f;
        for (float t = 0.0f; t <= 1.0f;) {
            t += engine::Time::DeltaTime() * rate;
            _time += engine::Time::DeltaTime() * floatSpeed;
            const float p = engine::PerlinNoise(_time, _time);
            engine::GameObject* turned = target.Get();
            engine::Transform& turning = turned != nullptr ? turned->transform() : transform();
            // Noise around 0 to 1 is spread to -1 to 1: 0.75 becomes 0.5, which is 15 degrees at
            // the default range and a curve value of 1.
            turning.SetRotation(engine::Quaternion::Euler(
                0.0f, 0.0f, (2.0f * p - 1.0f) * rotationRange * kickCurve.Evaluate(t)));
            co_await engine::NextFrame();
        }
    }
}

}  // namespace game
