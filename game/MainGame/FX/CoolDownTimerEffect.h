#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

class Timer;

/// The end of a source's cool-down clock: the clock moves to its anchor,
/// drains, shrinks away while the energy mark comes into view, and is put
/// back as it was. Lives on the item's object beside its Timer, set up by
/// the item's template; Timer.HideTimer plays it.
class CoolDownTimerEffect final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> _energyAnimation;  // shown when the effect ends; may be none
    engine::Weak<Timer> _timer;
    engine::Weak<engine::ParticleSystem> _timerPs;  // played when the clock starts to drain; may be none
    engine::AnimationCurve _timerCurve;             // factor on the clock's scale while it shrinks
    float _timerInSpeed = 4.0f;                     // progress per second, the move to the anchor
    float _timerOutSpeed = 4.0f;                    // progress per second, the shrink
    float _timerHoldTime = 0.2f;                    // seconds from the drain's start to the shrink's
    float _timerfillSpeed = 4.0f;                   // progress per second, the drain
    engine::Vector3 _startPosition, _startScale;    // the clock's, when the effect began
    std::function<void()> _onFxComplete, _onTimerComplete;

    void PlayTimerAnimation(std::function<void()> onFxComplete, std::function<void()> action);
    void StartTimerOutAnimation();
    void ResetTransform();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CoolDownTimerEffect>(*this);
    }

private:
    engine::GameObject* Clock() const;
    engine::Routine Play();
    engine::Routine Drain();
    engine::Routine Out();
    engine::Routine RevealEnergy(float delay);
};

}  // namespace game
