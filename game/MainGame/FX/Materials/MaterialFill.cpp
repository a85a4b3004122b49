/*
 * Looks up the renderer's material and the property's id once on enabling, then writes the fill on
 * each update without comparing it to the last value.
 */
#include "game/MainGame/FX/Materials/MaterialFill.h"

#include "engine/material/Shader.h"

namespace game {

void MaterialFill::OnEnable() {
    if (image.Get() == nullptr) image = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = image.Get();
    material = renderer != nullptr ? renderer->materials.material() : nullptr;
    variablePropertyID = engine::Shader::PropertyToID(variableName);
}

void MaterialFill::Update() {
    if (material != nullptr) material->SetFloat(variablePropertyID, fill);
}

// Unlike OnEnable, this replaces a renderer that was assigned by hand, and it also picks up a
// changed variableName.
void MaterialFill::SetMaterialFillValue() {
    image = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = image.Get();
    material = renderer != nullptr ? renderer->materials.material() : nullptr;
    variablePropertyID = engine::Shader::PropertyToID(variableName);
    if (material != nullptr) material->SetFloat(variablePropertyID, fill);
}

}  // namespace game
