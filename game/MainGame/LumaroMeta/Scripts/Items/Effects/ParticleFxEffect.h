#pragma once
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"

namespace game {

/// Plays a particle system for a while (a puff of dust as a sofa arrives),
/// stops it and ends.
class ParticleFxEffect final : public CoroutineItemFxEffect {
public:
    engine::Weak<engine::ParticleSystem> particleEffect;
    float duration = 1.0f;  // seconds

    engine::Routine EffectCoroutine() override;
};

}  // namespace game
