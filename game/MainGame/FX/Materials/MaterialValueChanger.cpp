/*
 * Works on the image's material without copying it, and compares the fill with the last one
 * written to avoid needless writes.
 */
#include "game/MainGame/FX/Materials/MaterialValueChanger.h"

#include "engine/material/Shader.h"

namespace game {

void MaterialValueChanger::OnEnable() {
    if (image.Get() == nullptr) image = GetComponent<engine::Image>();
    // Marks the starting fill as already written, so enabling leaves the shared material
    // unchanged.
    previousValue = fill;
    variablePropertyID = engine::Shader::PropertyToID(variableName);
    engine::Image* target = image.Get();
    material = target != nullptr ? target->material : nullptr;
}

void MaterialValueChanger::Update() {
    if (fill == previousValue || material == nullptr) return;
    material->SetFloat(variablePropertyID, fill);
    previousValue = fill;
}

void MaterialValueChanger::SetMaterialFillValue() {
    if (material == nullptr) return;
    material->SetFloat(variablePropertyID, fill);
    previousValue = fill;
}

}  // namespace game
