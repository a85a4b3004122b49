/*
 * Writes random noise and time offsets into one renderer's material on each enable, and does
 * nothing without a renderer or a material.
 */
#include "game/MainGame/FX/BubbleShader.h"

#include "game/MainGame/FX/FxRandom.h"

namespace game {

void BubbleShader::OnEnable() {
    if (spriteRenderer.Get() != nullptr) ResetBubble();
}

void BubbleShader::ResetBubble() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr) return;
    engine::Material* material = renderer->materials.material();
    mat = nullptr;
    if (material == nullptr) return;
    engine::RandomGenerator& random = FxRandom::Get();
    // Read back first so that x and y keep the material's values; z and w alone are redrawn.
    value = material->GetVector("_Noise_ST");
    value.z = random.Range(offset.x, offset.y);
    value.w = random.Range(offset.x, offset.y);
    material->SetVector("_Noise_ST", value);
    material->SetFloat("_TimeOffset", random.Range(timeOff.x, timeOff.y));
}

}  // namespace game
