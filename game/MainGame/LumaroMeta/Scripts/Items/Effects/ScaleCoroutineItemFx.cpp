/*
 * Gives FrameLoop a callback that sets the target's scale from the curve.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ScaleCoroutineItemFx.h"

#include "engine/core/Time.h"

namespace game {

engine::Routine ScaleCoroutineItemFx::EffectCoroutine() {
    engine::Weak<ScaleCoroutineItemFx> self(this);
    return FrameLoop(
        self, [self] { return self.Get()->time; },
        [self](float t) {
            ScaleCoroutineItemFx* effect = self.Get();
            // The scale ignores the object's former one: multiplier 2 and curve value 0.5 give 1
            // on each axis. A missing target skips only the write.
            if (engine::GameObject* object = effect->targetObject.Get())
                object->transform().SetLocalScale(engine::Vector3::One() * effect->scaleMultiplier *
                                                  effect->scaleCurve.Evaluate(t));
        });
}

}  // namespace game
