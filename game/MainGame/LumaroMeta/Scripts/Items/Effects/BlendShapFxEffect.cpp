/*
 * Plays a blend shape along its curve once and then ends the effect; Set supplies the skinned part
 * beforehand.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/BlendShapFxEffect.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

engine::Routine BlendShapFxEffect::EffectCoroutine() {
    engine::Weak<BlendShapFxEffect> self(this);
    for (float t = 0.0f; t < 1.0f;) {
        // Looked up again after each wait, since the effect may have been destroyed in between.
        BlendShapFxEffect* effect = self.Get();
        if (effect == nullptr) co_return;
        // With time 0.5 and frames of 0.125 seconds, t goes 0.25, 0.5, 0.75, 1, and the default
        // curve gives 25 to 100. A missing part does not stop the clock.
        t += engine::Time::DeltaTime() / effect->time;
        if (engine::SkinnedPart* mesh = effect->skinnedMesh.Get())
            mesh->SetBlendShapeWeight(effect->propertyIndex, effect->blendingCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    if (BlendShapFxEffect* effect = self.Get()) effect->EndEffect();
}

std::string BlendShapFxEffect::BoneName() const {
    return ValidBoneName(boneName, "Empty bonename at ", gameObject().name());
}

void BlendShapFxEffect::Set(engine::Renderer* target) {
    auto* mesh = dynamic_cast<engine::SkinnedPart*>(target);
    if (mesh == nullptr) throw std::invalid_argument("Recieved non skinned mesh renderer, check bone id");
    skinnedMesh = mesh;
}

}  // namespace game
