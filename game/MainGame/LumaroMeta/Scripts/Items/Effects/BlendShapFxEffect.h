#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/rig/SkinnedPart.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"

namespace game {

/// Drives one blend shape of a bone's skinned part along a curve over
/// `time` seconds (a mouth that opens and closes).
class BlendShapFxEffect final : public CoroutineItemFxEffect, public IBoneItemTarget<engine::Renderer> {
public:
    engine::AnimationCurve blendingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 100.0f);
    float time = 0.5f;                              // seconds
    engine::Weak<engine::SkinnedPart> skinnedMesh;  // set by Set
    std::string boneName;
    int propertyIndex = 0;  // blend shape number

    engine::Routine EffectCoroutine() override;
    std::string BoneName() const override;
    /// Throws std::invalid_argument for no renderer or one that is not a skinned part.
    void Set(engine::Renderer* target) override;
};

}  // namespace game
