/*
 * Plays or stops one particle effect together with its object's active state, and does nothing
 * when no system is bound or found.
 */
#include "game/MainGame/UI/Widgets/ParticleSystemPlayer.h"

namespace game {

void ParticleSystemPlayer::Awake() {
    if (particles.Get() == nullptr) particles = GetComponent<engine::ParticleSystem>();
}

void ParticleSystemPlayer::PlayParticleSystem() {
    engine::ParticleSystem* system = particles.Get();
    if (system == nullptr) return;
    // The object is activated before Play; stopping runs in the reverse order.
    system->gameObject().SetActive(true);
    system->Play(true);
}

void ParticleSystemPlayer::StopParticleSystem() {
    engine::ParticleSystem* system = particles.Get();
    if (system == nullptr) return;
    system->Stop(true);
    system->gameObject().SetActive(false);
}

}  // namespace game
