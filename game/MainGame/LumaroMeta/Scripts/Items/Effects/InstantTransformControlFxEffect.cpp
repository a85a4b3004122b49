/*
 * Set records a bone's local pose, and each play writes that pose plus the offsets of the enabled
 * channels, then ends in the same call.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantTransformControlFxEffect.h"

#include "engine/math/Quaternion.h"

namespace game {

void InstantTransformControlFxEffect::PlayEffect() {
    if (engine::GameObject* target = targetTransform.Get()) {
        engine::Transform& transform = target->transform();
        if (applyRotation)
            transform.SetLocalRotation(engine::Quaternion::Euler(originalLocalRotation + rotationOffset));
        if (applyPosition) transform.SetLocalPosition(originalLocalPosition + positionOffset);
        // Offsets are added, not multiplied: a recorded scale of 1 with an offset of 0.5 gives 1.5
        // on every play.
        if (applyScale) transform.SetLocalScale(originalScale + scaleOffset);
    }
    EndEffect();
}

std::string InstantTransformControlFxEffect::BoneName() const {
    return ValidBoneName(boneName, "Empty bonename at ", gameObject().name());
}

void InstantTransformControlFxEffect::Set(engine::Transform* target) {
    targetTransform = target == nullptr ? nullptr : &target->gameObject();
    // A null target clears the reference but keeps the old recorded pose; a play then only ends.
    if (target == nullptr) return;
    originalLocalPosition = target->localPosition();
    originalLocalRotation = target->localEulerAngles();
    originalScale = target->localScale();
}

}  // namespace game
