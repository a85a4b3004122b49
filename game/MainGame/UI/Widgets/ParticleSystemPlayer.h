#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

/// Switches one particle effect on and off: playing shows its object and
/// plays it with its children, stopping stops it and hides the object.
/// On the effect's object or a parent of it, bound in the content.
class ParticleSystemPlayer final : public engine::Behaviour {
public:
    engine::Weak<engine::ParticleSystem> particles;  // none: the one on this object, taken on wake

    void PlayParticleSystem();
    void StopParticleSystem();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ParticleSystemPlayer>(*this);
    }

protected:
    void Awake() override;
};

}  // namespace game
