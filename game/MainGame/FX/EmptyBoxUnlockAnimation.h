#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

/// The burst of a box opening. Lives on each box item, set up by the box's
/// template (its particle system is a child of the box, so it goes with it).
class EmptyBoxUnlockAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::ParticleSystem> _ps;

    void PlayBlockCellRemoveAnimation();
    /// The same, shaped as a skeletal-animation track callback.
    void PlayInAnimation(int trackEntry);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EmptyBoxUnlockAnimation>(*this);
    }

private:
    engine::Routine PlayParticle();
};

}  // namespace game
