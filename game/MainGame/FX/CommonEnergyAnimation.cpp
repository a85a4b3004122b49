/*
 * Pulses a mark's scale and opacity in an endless coroutine. Every start first stops the running
 * one, so two loops never drive the same mark.
 */
#include "game/MainGame/FX/CommonEnergyAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CommonEnergyAnimation::PlayEnergyIdleAnimation() {
    StopAllCoroutines();
    if (!isActiveAndEnabled()) return;
    StartCoroutine(Pulse());
}

engine::Routine CommonEnergyAnimation::Pulse() {
    const engine::Color colour =
        _energySprite.Get() != nullptr ? _energySprite->color : engine::Color::White();
    const float rate = 1.0f / _animationTime;
    float t = 0.0f;
    while (true) {
        t += engine::Time::DeltaTime() * rate;
        transform().SetLocalScale(engine::Vector3::LerpUnclamped({}, fullScale, _scaleCurve.Evaluate(t)));
        if (engine::SpriteRenderer* sprite = _energySprite.Get())
            sprite->color = colour.WithAlpha(_alphaCurve.Evaluate(t));
        // Overshoot is dropped, not carried over. With 0.8 seconds per pulse and 0.6 of rest, a
        // new pulse begins about every 1.4 seconds.
        if (t >= 1.0f) {
            t = 0.0f;
            co_await engine::WaitSeconds(_delay);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
