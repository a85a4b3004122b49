/*
 * Copies the parent's world angles onto the live particles once per frame from a single coroutine.
 * Starting again stops the previous one through routine_. During the pause between sweeps no
 * angles are written.
 */
#include "game/MainGame/FX/Curves/ParticleRotator.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ParticleRotator::OnEnable() {
    if (isPlayOnEnable) StartHourGlassAnimation();
}

void ParticleRotator::StartHourGlassAnimation() {
    StopAnimation();
    routine_ = StartCoroutine(Follow());
}

void ParticleRotator::StopAnimation() {
    StopCoroutine(routine_);
}

engine::Routine ParticleRotator::Follow() {
    float rate = 1.0f / std::max(time, 1e-4f);
    std::vector<engine::ParticleSystem::Particle> particles;
    do {
        for (float t = 0.0f; t < 1.0f;) {
            // t only measures how long the sweep lasts; the angles come from the parent alone.
            t += rate * engine::Time::DeltaTime();
            engine::ParticleSystem* system = particleSystem.Get();
            engine::GameObject* parent = parentTransform.Get();
            if (system != nullptr && parent != nullptr) {
                int count = system->GetParticles(particles);
                engine::Vector3 angles = parent->transform().rotation().EulerAngles();
                for (int i = 0; i < count; ++i)
                    particles[i].rotation = angles;
                // The loop changed a local copy, so the particles must be handed back for the new
                // angles to show.
                system->SetParticles(particles, count);
            }
            co_await engine::NextFrame();
        }
        engine::WaitSeconds pause(interval);
        co_await pause;
    } while (isLooping);
}

}  // namespace game
