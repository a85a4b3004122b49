/*
 * Writes one blend shape weight to the skinned part stored by Set and ends within the same call.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantBlendShapeFxEffect.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace game {

void InstantBlendShapeFxEffect::PlayEffect() {
    if (engine::SkinnedPart* mesh = skinnedMesh.Get()) mesh->SetBlendShapeWeight(propertyIndex, value);
    EndEffect();
}

std::string InstantBlendShapeFxEffect::BoneName() const {
    return ValidBoneName(boneName, "Empty bonename at ", gameObject().name());
}

void InstantBlendShapeFxEffect::Set(engine::Renderer* target) {
    // The cast gives null both for a null target and for another renderer type, so one check
    // rejects both.
    auto* mesh = dynamic_cast<engine::SkinnedPart*>(target);
    if (mesh == nullptr) throw std::invalid_argument("Recieved non skinned mesh renderer, check bone id");
    skinnedMesh = mesh;
}

}  // namespace game
