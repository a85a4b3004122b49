/*
 * Runs the highlight as separate coroutines that OnOrderComplete starts together. The glow's
 * scale, turn and opacity belong to GlowGrow, Turning and Pulse respectively, so these never
 * overwrite each other. ButtonTimer launches a fresh Bounce at intervals. GlowGrow ends after one
 * pass, while the timer, the turning and the pulse go on until they are stopped.
 */
#include "game/MainGame/FX/OrderCompleteHighLightAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void OrderCompleteHighLightAnimation::OnOrderComplete() {
    // Without this a second call would add another set of loops, and the glow would turn twice as
    // fast. It comes before the active check, so a call on an inactive object still stops them.
    StopAllCoroutines();
    if (!isActiveAndEnabled()) return;
    StartCoroutine(GlowGrow());
    StartCoroutine(ButtonTimer());
    StartCoroutine(Turning());
    StartCoroutine(Pulse());
}

engine::Routine OrderCompleteHighLightAnimation::GlowGrow() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * _scaleSpeed;
        float g = std::clamp(_glowScaleCurve.Evaluate(t), 0.0f, 1.0f);
        if (engine::Image* glow = _glowImage.Get()) glow->transform().SetLocalScale({g, g, 1.0f});
        co_await engine::NextFrame();
    }
}

engine::Routine OrderCompleteHighLightAnimation::ButtonTimer() {
    while (true) {
        bounce_ = StartCoroutine(Bounce());
        // The bounce is not awaited, so the delay counts from its start: by default a bounce of
        // about 0.33 s begins every 1.5 s.
        co_await engine::WaitSeconds(_goButtonDelay);
    }
}

engine::Routine OrderCompleteHighLightAnimation::Bounce() {
    engine::Button* button = _goButton.Get();
    if (button == nullptr) co_return;
    // A bounce cut short by the card hiding must not leave its scale as the next base.
    if (!buttonScaleKnown_) {
        buttonScale_ = button->transform().localScale();
        buttonScaleKnown_ = true;
    }
    const engine::Vector3 base = buttonScale_;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * _goButtonAnimationSpeed;
        // The curve value is not clamped, so the button may swell past its base scale.
        if ((button = _goButton.Get()) != nullptr)
            button->transform().SetLocalScale(base * _goButtonScaleCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
}

engine::Routine OrderCompleteHighLightAnimation::Turning() {
    while (true) {
        if (engine::Image* glow = _glowImage.Get())
            glow->transform().Rotate(transform().forward(), engine::Time::DeltaTime() * _rotationSpeed);
        co_await engine::NextFrame();
    }
}

engine::Routine OrderCompleteHighLightAnimation::Pulse() {
    while (true) {
        float t = 0.0f;
        while (t < 1.0f) {
            t += engine::Time::DeltaTime() * _speed;
            if (engine::Image* glow = _glowImage.Get()) {
                // With the default range, a curve value of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
                float alpha =
                    _startValue + (_endvalue - _startValue) * std::clamp(_glowCurve.Evaluate(t), 0.0f, 1.0f);
                glow->color = glow->color.WithAlpha(alpha);
            }
            co_await engine::NextFrame();
        }
    }
}

}  // namespace game
