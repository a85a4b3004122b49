/*
 * Plays a particle system for duration seconds, stops it, then ends the effect.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ParticleFxEffect.h"

namespace game {

engine::Routine ParticleFxEffect::EffectCoroutine() {
    engine::Weak<ParticleFxEffect> self(this);
    // Held apart from the effect, so the stop below does not need the effect alive.
    engine::Weak<engine::ParticleSystem> particles = particleEffect;
    if (engine::ParticleSystem* system = particles.Get()) system->Play();
    co_await engine::WaitSeconds(duration);
    if (engine::ParticleSystem* system = particles.Get()) system->Stop();
    if (ParticleFxEffect* effect = self.Get()) effect->EndEffect();
}

}  // namespace game
