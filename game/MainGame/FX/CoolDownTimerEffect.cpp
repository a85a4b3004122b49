/*
 * Plays the end of a cool-down as a chain of coroutines. PlayTimerAnimation stores the clock's
 * pose and the callbacks, Play moves the clock to its local origin, then starts Drain beside
 * itself and waits for Out, which shrinks the clock, restores the pose and calls back.
 * StartTimerOutAnimation enters at Out and so relies on the pose and callbacks stored last.
 */
#include "game/MainGame/FX/CoolDownTimerEffect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/MainGame/UI/Timer.h"

namespace game {

engine::GameObject* CoolDownTimerEffect::Clock() const {
    Timer* timer = _timer.Get();
    return timer != nullptr ? timer->clock.Get() : nullptr;
}

void CoolDownTimerEffect::PlayTimerAnimation(std::function<void()> onFxComplete,
                                             std::function<void()> action) {
    _onTimerComplete = std::move(action);
    if (engine::GameObject* energy = _energyAnimation.Get()) energy->SetActive(false);
    if (engine::GameObject* clock = Clock()) {
        _startPosition = clock->transform().localPosition();
        _startScale = clock->transform().localScale();
    }
    _onFxComplete = std::move(onFxComplete);
    // A run cut short here never calls back; its callbacks have already been replaced above.
    StopAllCoroutines();
    StartCoroutine(Play());
}

void CoolDownTimerEffect::StartTimerOutAnimation() {
    StartCoroutine(Out());
}

void CoolDownTimerEffect::ResetTransform() {
    if (engine::GameObject* clock = Clock()) {
        clock->transform().SetLocalPosition(_startPosition);
        clock->transform().SetLocalScale(_startScale);
    }
}

engine::Routine CoolDownTimerEffect::Play() {
    engine::GameObject* clock = Clock();
    const engine::Vector3 from = clock != nullptr ? clock->transform().localPosition() : engine::Vector3{};
    float t = 0.0f;
    do {
        t += engine::Time::DeltaTime() * _timerInSpeed;
        // Looked up anew every frame because the timer or its clock may be destroyed between
        // frames.
        if ((clock = Clock()) != nullptr)
            clock->transform().SetLocalPosition(engine::Vector3::Lerp(from, {}, t));
        co_await engine::NextFrame();
    } while (t < 1.0f);

    if (engine::ParticleSystem* ps = _timerPs.Get()) {
        ps->gameObject().SetActive(true);
        ps->Play();
    }
    // Not awaited, so the two overlap: at speed 4 the drain takes about 0.25 seconds, while the
    // shrink starts after a hold of 0.2.
    StartCoroutine(Drain());
    co_await engine::WaitSeconds(_timerHoldTime);
    engine::Routine out = Out();
    co_await out;
}

engine::Routine CoolDownTimerEffect::Drain() {
    Timer* timer = _timer.Get();
    const float from = timer != nullptr ? timer->Fill() : 0.0f;
    float t = 0.0f;
    do {
        t += engine::Time::DeltaTime() * _timerfillSpeed;
        // The cap stops an overshoot from going below empty: from 0.8 with t at 1.25 the fill ends
        // at 0, not -0.2.
        if ((timer = _timer.Get()) != nullptr) timer->UpdateValue(from + (0.0f - from) * std::min(t, 1.0f));
        co_await engine::NextFrame();
    } while (t < 1.0f);
}

engine::Routine CoolDownTimerEffect::Out() {
    // The energy mark shows a quarter of the shrink's rate later, in seconds.
    StartCoroutine(RevealEnergy(0.25f * _timerOutSpeed));
    engine::GameObject* clock = Clock();
    const engine::Vector3 from = clock != nullptr ? clock->transform().localScale() : engine::Vector3{};
    float t = 0.0f;
    do {
        t += engine::Time::DeltaTime() * _timerOutSpeed;
        // The curve multiplies a scale that is already shrinking: at t = 0.5 a curve value of 1.2
        // gives 0.6 of the starting scale.
        if ((clock = Clock()) != nullptr)
            clock->transform().SetLocalScale(engine::Vector3::Lerp(from, {}, t) * _timerCurve.Evaluate(t));
        co_await engine::NextFrame();
    } while (t < 1.0f);
    // Done before the callbacks, so that whatever they run finds the clock in its stored pose.
    ResetTransform();
    if (_onFxComplete) _onFxComplete();
    if (_onTimerComplete) _onTimerComplete();
}

engine::Routine CoolDownTimerEffect::RevealEnergy(float delay) {
    co_await engine::WaitSeconds(delay);
    if (engine::GameObject* energy = _energyAnimation.Get()) energy->SetActive(true);
}

}  // namespace game
