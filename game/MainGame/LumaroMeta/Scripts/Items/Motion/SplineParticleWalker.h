#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierSpline.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineWalkerMode.h"

namespace game {

/// Steers the particles of its object's particle system by a spline's
/// control points: each frame a particle's velocity becomes the control
/// point its remaining life points at (the late points first, point 0 at
/// the end of its life). A decoration of story content.
class SplineParticleWalker final : public engine::Behaviour {
public:
    engine::Weak<BezierSpline> spline;
    float duration = 0.0f;  // authored; the steering does not read it
    float progress = 0.0f;
    bool LookForward = false;
    SplineWalkerMode mode = SplineWalkerMode::Once;
    bool goingForward = true;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Weak<engine::ParticleSystem> system_;
    std::vector<engine::ParticleSystem::Particle> buffer_;
};

}  // namespace game
