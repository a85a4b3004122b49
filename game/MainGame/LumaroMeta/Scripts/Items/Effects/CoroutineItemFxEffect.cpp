/*
 * Starts a multi-frame effect on the shared runner and offers a timed loop for such effects.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"

#include "engine/core/Time.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"

namespace game {

void CoroutineItemFxEffect::PlayEffect() {
    CoroutineRunner::StartCoroutine(EffectCoroutine());
}

engine::Routine CoroutineItemFxEffect::FrameLoop(engine::Weak<CoroutineItemFxEffect> effect,
                                                 std::function<float()> seconds,
                                                 std::function<void(float t)> apply) {
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        if (effect.Get() == nullptr) co_return;
        // The duration is asked each frame, so a change during play takes effect at once.
        t += engine::Time::DeltaTime() / seconds();
        apply(t);
        // A t of exactly 1 takes another step, so the last value applied is above 1: 0.75, 1, then
        // 1.25.
        if (t > 1.0f) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    if (CoroutineItemFxEffect* live = effect.Get()) live->EndEffect();
}

}  // namespace game
