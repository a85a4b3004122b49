/*
 * Switches the box's particle system on and plays it through a short coroutine; the callback form
 * ignores its argument, and an unset particle system is skipped.
 */
#include "game/MainGame/FX/EmptyBoxUnlockAnimation.h"

#include "engine/core/GameObject.h"

namespace game {

void EmptyBoxUnlockAnimation::PlayBlockCellRemoveAnimation() {
    StartCoroutine(PlayParticle());
}

void EmptyBoxUnlockAnimation::PlayInAnimation(int) {
    PlayBlockCellRemoveAnimation();
}

engine::Routine EmptyBoxUnlockAnimation::PlayParticle() {
    if (engine::ParticleSystem* system = _ps.Get()) {
        system->gameObject().SetActive(true);
        system->Play();
    }
    co_await engine::NextFrame();
}

}  // namespace game
