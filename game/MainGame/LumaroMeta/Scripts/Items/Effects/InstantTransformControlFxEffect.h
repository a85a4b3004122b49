#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// Moves, turns or scales a bone at once, by offsets from the pose the bone
/// had when it was handed over, so repeated plays never add up. An instant
/// item effect.
class InstantTransformControlFxEffect final : public ItemFxEffectBase,
                                              public IBoneItemTarget<engine::Transform> {
public:
    engine::Weak<engine::GameObject> targetTransform;  // the bone's object; set by Set
    std::string boneName;
    engine::Vector3 positionOffset;
    bool applyPosition = false;
    engine::Vector3 scaleOffset;
    bool applyScale = false;
    engine::Vector3 rotationOffset;  // Euler degrees
    bool applyRotation = false;
    engine::Vector3 originalLocalPosition;  // recorded by Set
    engine::Vector3 originalLocalRotation;  // Euler degrees, each 0..360; recorded by Set
    engine::Vector3 originalScale;          // recorded by Set

    void Init() override {}
    void PlayEffect() override;
    std::string BoneName() const override;
    void Set(engine::Transform* target) override;
};

}  // namespace game
