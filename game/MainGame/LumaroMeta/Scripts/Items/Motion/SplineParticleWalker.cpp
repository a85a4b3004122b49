/*
 * Rewrites particle velocities from a spline's control points by reading the particles into a
 * reused buffer and writing them back each frame.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineParticleWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void SplineParticleWalker::Awake() {
    system_ = GetComponent<engine::ParticleSystem>();
}

void SplineParticleWalker::Update() {
    engine::ParticleSystem* system = system_.Get();
    BezierSpline* path = spline.Get();
    // A spline without points must stop here, since the clamp below needs points - 1 to be at
    // least 0.
    if (system == nullptr || path == nullptr || path->ControlPointCount() == 0) return;
    buffer_.resize(static_cast<size_t>(system->particleCount()) + 1);
    const int count = system->GetParticles(buffer_);
    const int points = path->ControlPointCount();
    // Every particle read but the last one is steered, as the walk always did.
    for (int i = 0; i + 1 < count; ++i) {
        engine::ParticleSystem::Particle& particle = buffer_[static_cast<size_t>(i)];
        float life =
            particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 0.0f;
        // With 4 points, a full life gives 4 and is clamped to 3, half a life gives 2 and none
        // gives 0.
        int k = std::clamp(static_cast<int>(life * static_cast<float>(points)), 0, points - 1);
        particle.velocity = path->GetControlPoint(k);
    }
    system->SetParticles(buffer_, count);
}

}  // namespace game
