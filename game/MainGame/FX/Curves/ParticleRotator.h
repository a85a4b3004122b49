#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

/// Keeps a particle system's live particles turned like a parent transform
/// (sparks around a turning sand-glass): every frame of a `time`-second
/// sweep each particle takes the parent's angles; a pause of `interval`,
/// then again while looping.
class ParticleRotator final : public engine::Behaviour {
public:
    engine::Weak<engine::ParticleSystem> particleSystem;
    engine::Weak<engine::GameObject> parentTransform;
    bool isLooping = true;
    float interval = 0.0f;
    float time = 0.8f;
    bool isPlayOnEnable = true;

    void StartHourGlassAnimation();
    void StopAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ParticleRotator>(*this);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine Follow();
    engine::RoutineHandle routine_;
};

}  // namespace game
