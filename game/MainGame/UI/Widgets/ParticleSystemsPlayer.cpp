/*
 * Picks one player from a list by a 1-based count, or stops every player still alive in it. With
 * three players, a count of 3 plays index 2, while 0 or 4 only logs the error.
 */
#include "game/MainGame/UI/Widgets/ParticleSystemsPlayer.h"

#include "engine/core/Log.h"

namespace game {

void ParticleSystemsPlayer::PlayParticlePlayerBasedOnCount() {
    if (playerCount < 1 || playerCount > static_cast<int>(particlePlayers.size())) {
        engine::Log::Error(kCountError);
        return;
    }
    if (ParticleSystemPlayer* player = particlePlayers[playerCount - 1].Get()) player->PlayParticleSystem();
}

void ParticleSystemsPlayer::StopAllParticlePlayer() {
    for (const engine::Weak<ParticleSystemPlayer>& entry : particlePlayers)
        if (ParticleSystemPlayer* player = entry.Get()) player->StopParticleSystem();
}

}  // namespace game
