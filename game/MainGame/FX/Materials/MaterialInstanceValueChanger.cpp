/*
 * Keeps the last written fill and colour beside the current ones, so an update touches the
 * material only on a difference. Enabling makes the copy and writes both values at once.
 */
#include "game/MainGame/FX/Materials/MaterialInstanceValueChanger.h"

#include "engine/material/Shader.h"

namespace game {

namespace {

float SquaredDifference(const engine::Color& a, const engine::Color& b) {
    // Alpha counts like the other channels; a change of 0.1 in one channel gives 0.01, far above
    // the 1e-10 threshold used in Update.
    float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void MaterialInstanceValueChanger::OnEnable() {
    if (image.Get() == nullptr) image = GetComponent<engine::Image>();
    variablePropertyID = engine::Shader::PropertyToID(variableName);
    colorPropertyID = engine::Shader::PropertyToID(colorPropertyName);
    previousValue = fill;
    previousColor = color;
    engine::Image* target = image.Get();
    if (target == nullptr) return;
    // Runs on each enable, so a second enable copies the image's current material, usually the
    // earlier copy.
    material =
        target->material != nullptr ? target->material->Copy() : engine::Material::Create("UI/Default");
    target->material = material;
    material->SetFloat(variablePropertyID, fill);
    material->SetColor(colorPropertyID, color);
}

void MaterialInstanceValueChanger::Update() {
    if (material == nullptr) return;
    if (fill != previousValue) {
        material->SetFloat(variablePropertyID, fill);
        previousValue = fill;
    }
    if (SquaredDifference(color, previousColor) >= 1e-10f) {
        material->SetColor(colorPropertyID, color);
        previousColor = color;
    }
}

void MaterialInstanceValueChanger::SetMaterialFillValue() {
    if (material != nullptr) material->SetFloat(variablePropertyID, fill);
    // Recorded so the next update doesn't write the same fill again; a changed colour still waits
    // for that update.
    previousValue = fill;
}

}  // namespace game
