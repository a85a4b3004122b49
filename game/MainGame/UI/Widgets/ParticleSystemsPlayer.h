#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Widgets/ParticleSystemPlayer.h"

namespace game {

/// Plays the one of several particle players picked by a count (a burst that
/// grows with a reward), bound in the content. On the effects' parent object.
class ParticleSystemsPlayer final : public engine::Behaviour {
public:
    static constexpr const char* kCountError = "Player Count is greater than Particle Player Length or Zero.";

    std::vector<engine::Weak<ParticleSystemPlayer>> particlePlayers;
    int playerCount = 0;  // 1-based number of the player to play

    /// Plays player number playerCount; logs kCountError when out of range.
    void PlayParticlePlayerBasedOnCount();
    void StopAllParticlePlayer();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ParticleSystemsPlayer>(*this);
    }
};

}  // namespace game
