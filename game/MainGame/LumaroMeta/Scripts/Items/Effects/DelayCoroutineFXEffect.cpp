/*
 * Ends the effect after delaytime seconds, through a weak reference because the effect may be
 * destroyed during the wait.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/DelayCoroutineFXEffect.h"

#include "engine/core/Weak.h"

namespace game {

engine::Routine DelayCoroutineFXEffect::EffectCoroutine() {
    engine::Weak<DelayCoroutineFXEffect> self(this);
    co_await engine::WaitSeconds(delaytime);
    if (DelayCoroutineFXEffect* effect = self.Get()) effect->EndEffect();
}

}  // namespace game
