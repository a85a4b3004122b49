/*
 * Repeats a blend shape curve endlessly in a coroutine started on enabling.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/BlendShapMovementEffect.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {

void BlendShapMovementEffect::OnEnable() {
    PlayBlendingEffect();
}

void BlendShapMovementEffect::Update() {
    if (DebugUtilityHandler::IsActive() && engine::Input::GetKeyDown("A")) PlayBlendingEffect();
}

void BlendShapMovementEffect::PlayBlendingEffect() {
    StartCoroutine(Loop());
}

engine::Routine BlendShapMovementEffect::Loop() {
    for (float t = 0.0f;;) {
        t += engine::Time::DeltaTime() / time;
        if (engine::SkinnedPart* mesh = skinnedMeshRR.Get())
            mesh->SetBlendShapeWeight(0, blendingCurve.Evaluate(t));
        co_await engine::NextFrame();
        // Resetting after the wait leaves the end pose up for a frame. The overshoot is dropped:
        // with 0.4 second frames and time 1, t runs 0.4, 0.8, 1.2, then 0.4 again.
        if (t >= 1.0f) t = 0.0f;
    }
}

}  // namespace game
