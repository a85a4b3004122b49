/*
 * Drives several material floats from one clock: FrameLoop supplies t, and each entry evaluates
 * its own curve with it.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFXGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"

namespace game {

engine::Routine MaterialFloatPropertyCoroutineFXGroup::EffectCoroutine() {
    engine::Weak<MaterialFloatPropertyCoroutineFXGroup> self(this);
    // Both callbacks use self unchecked, so they rely on running only while the effect lives.
    return FrameLoop(
        self, [self] { return self.Get()->time; },
        [self](float t) {
            // One t can give different values: at 0.25 a rising linear curve yields 0.25, a
            // falling one 0.75.
            for (MaterialFloatPropertyFX& property : self.Get()->materialFloatProperties)
                property.Apply(t);
        });
}

std::string MaterialFloatPropertyCoroutineFXGroup::BoneName() const {
    return ValidBoneName(boneName, "Empty BoneName at ", gameObject().name());
}

void MaterialFloatPropertyCoroutineFXGroup::Set(engine::Renderer* target) {
    for (MaterialFloatPropertyFX& property : materialFloatProperties)
        property.Init(target);
}

}  // namespace game
