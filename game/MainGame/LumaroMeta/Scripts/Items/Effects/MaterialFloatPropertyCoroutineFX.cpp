/*
 * Gives FrameLoop two callbacks, one returning the duration and one writing the curve's value to
 * each property. Set binds those properties to the renderer.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"

namespace game {

engine::Routine MaterialFloatPropertyCoroutineFX::EffectCoroutine() {
    engine::Weak<MaterialFloatPropertyCoroutineFX> self(this);
    // Returns the loop's routine without awaiting it, so the callbacks outlive this call and
    // capture self by value. They dereference it unchecked and rely on running only while the
    // effect lives.
    return FrameLoop(
        self, [self] { return self.Get()->time; },
        [self](float t) {
            MaterialFloatPropertyCoroutineFX* effect = self.Get();
            const float value = effect->transparencyCurve.Evaluate(t);
            for (MaterialProperty<float>& property : effect->materialProperty)
                property.Apply(value);
        });
}

std::string MaterialFloatPropertyCoroutineFX::BoneName() const {
    return ValidBoneName(boneName, "Empty BoneName at ", gameObject().name());
}

void MaterialFloatPropertyCoroutineFX::Set(engine::Renderer* target) {
    for (MaterialProperty<float>& property : materialProperty)
        property.Init(target);
}

}  // namespace game
