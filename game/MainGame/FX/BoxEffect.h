#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

/// A gift box that bobs on its own and bursts when opened. With an animator,
/// each enable starts the idle at a random moment and speed so that boxes
/// side by side never bob together. Lives on the box's object.
class BoxEffect final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> giftboxParticles;
    engine::Weak<engine::Animator> GiftBoxAnim;  // may be empty

    /// Plays the blast, then the given particles; a second later the box and its particles go.
    void StartBlastBoxAnimation(engine::Weak<engine::ParticleSystem> particles);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BoxEffect>(*this); }

protected:
    void OnEnable() override;

private:
    engine::Routine StartIdle();
    engine::Routine Blast(engine::Weak<engine::ParticleSystem> particles);
};

}  // namespace game
