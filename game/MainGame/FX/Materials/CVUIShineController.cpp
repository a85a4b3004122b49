/*
 * Gives the image a private material at start and pushes the fields into it on each update. Values
 * set directly on that material are therefore overwritten by the next update, unless FetchValues
 * first takes them into the fields.
 */
#include "game/MainGame/FX/Materials/CVUIShineController.h"

namespace game {

void CVUIShineController::Start() {
    image = GetComponent<engine::Image>();
    engine::Image* target = image.Get();
    if (target == nullptr) return;
    // Copied so that other images with the same material keep their look.
    material = target->material != nullptr ? target->material->Copy() : engine::Material::Create("UI/Shine");
    target->material = material;
}

void CVUIShineController::Update() {
    if (material == nullptr) return;
    material->SetFloat("_Flow", amount);
    // Only x and y are driven here; z and w are read first and written back unchanged.
    tempVec = material->GetVector("_MinMaxPos");
    material->SetVector("_MinMaxPos", {positionMixMax.x, positionMixMax.y, tempVec.z, tempVec.w});
    material->SetColor("_OverlayColor", color);
    material->SetFloat("_Rotation", rotation);
    material->SetFloat("_Strength", strength);
    material->SetFloat("_Power", power);
}

void CVUIShineController::FetchValues() {
    // Reads through the image handle, so before Start has set it the fields stay as they are.
    engine::Image* target = image.Get();
    const engine::Material* current = target != nullptr ? target->material.get() : nullptr;
    if (current == nullptr) return;
    amount = current->GetFloat("_Flow");
    engine::Vector4 range = current->GetVector("_MinMaxPos");
    positionMixMax = {range.x, range.y};
    color = current->GetColor("_OverlayColor");
    rotation = current->GetFloat("_Rotation");
    strength = current->GetFloat("_Strength");
    power = current->GetFloat("_Power");
}

}  // namespace game
