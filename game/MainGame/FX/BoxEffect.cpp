/*
 * Runs a gift box's idle and its opening burst as coroutines on the box. Opening stops all
 * coroutines first, so an idle still waiting for its random start cannot replace the blast.
 */
#include "game/MainGame/FX/BoxEffect.h"

#include "engine/math/Random.h"

namespace game {

void BoxEffect::OnEnable() {
    if (GiftBoxAnim.Get() != nullptr) StartCoroutine(StartIdle());
}

engine::Routine BoxEffect::StartIdle() {
    co_await engine::WaitSeconds(engine::Random::Range(0.0f, 0.5f));
    if (engine::Animator* animator = GiftBoxAnim.Get()) {
        animator->speed = engine::Random::Range(0.9f, 1.1f);
        animator->Play("IdleAnimation");
    }
}

void BoxEffect::StartBlastBoxAnimation(engine::Weak<engine::ParticleSystem> particles) {
    StopAllCoroutines();
    StartCoroutine(Blast(particles));
}

engine::Routine BoxEffect::Blast(engine::Weak<engine::ParticleSystem> particles) {
    if (engine::Animator* animator = GiftBoxAnim.Get()) {
        animator->speed = 1.0f;
        animator->Play("BlastAniamtion");
    }
    co_await engine::WaitSeconds(0.15f);
    // Resolved only after the wait, since the system may be destroyed meanwhile. The box hides
    // either way, 0.15 + 1.0 = 1.15 seconds after the blast begins.
    if (engine::ParticleSystem* burst = particles.Get()) {
        burst->gameObject().SetActive(true);
        burst->Play(true);
    }
    co_await engine::WaitSeconds(1.0f);
    if (engine::GameObject* shown = giftboxParticles.Get()) shown->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace game
