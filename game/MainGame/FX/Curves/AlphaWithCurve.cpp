/*
 * Drives a graphic's alpha from a coroutine that samples the curve once per frame. Both start
 * methods stop the sweep in the shared handle before launching a new one, and do nothing more
 * while the object is inactive. A forward sweep loops by calling StartAnimation again after its
 * pause.
 */
#include "game/MainGame/FX/Curves/AlphaWithCurve.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AlphaWithCurve::Awake() {
    if (image.Get() == nullptr) image = GetComponent<engine::Graphic>();
    if (engine::Graphic* graphic = image.Get()) alpha = graphic->color.a;
}

void AlphaWithCurve::OnEnable() {
    if (isPlayOnEnable) StartAnimation();
}

void AlphaWithCurve::OnDisable() {
    if (engine::Graphic* graphic = image.Get()) graphic->SetAlpha(1.0f);
}

void AlphaWithCurve::StartAnimation() {
    StopAnimation();
    if (!gameObject().activeInHierarchy() || !gameObject().activeSelf()) return;
    routine = StartCoroutine(Sweep(false, {}));
}

void AlphaWithCurve::StartReversAnimation(std::function<void()> action) {
    StopAnimation();
    if (!gameObject().activeInHierarchy() || !gameObject().activeSelf()) return;
    routine = StartCoroutine(Sweep(true, std::move(action)));
}

void AlphaWithCurve::StopAnimation() {
    StopCoroutine(routine);
}

engine::Routine AlphaWithCurve::Sweep(bool reverse, std::function<void()> action) {
    engine::Graphic* start = image.Get();
    if (start == nullptr) co_return;
    engine::Color colour = start->color;  // red, green and blue stay as the sweep found them
    float rate = 1.0f / std::max(time, 1e-4f);
    for (float t = reverse ? 1.0f : 0.0f; reverse ? t > 0.0f : t < 1.0f;) {
        // t moves before it is read, so the last sample can pass the end: with time 1 and 0.3 s
        // frames the curve is read at 0.3, 0.6, 0.9 and 1.2.
        t += (reverse ? -rate : rate) * engine::Time::DeltaTime();
        alpha = alphaCurve.Evaluate(t);
        if (engine::Graphic* graphic = image.Get()) graphic->color = colour.WithAlpha(alpha);
        co_await engine::NextFrame();
    }
    engine::WaitSeconds pause(interval);
    co_await pause;
    if (!reverse) {
        if (isLooping) StartAnimation();
        co_return;
    }
    // The handle is stopped before the action runs, so a sweep the action starts is not cancelled
    // here.
    StopAnimation();
    if (action) action();
}

}  // namespace game
