#pragma once
#include <string>
#include <vector>

#include "engine/material/Renderer.h"
#include "engine/math/AnimationCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Materials/MaterialProperty.h"

namespace game {

/// Drives floats of a bone's material along one curve over `time` seconds
/// (a fade in through "_mainOpacity"): every frame each property takes the
/// curve's value itself.
class MaterialFloatPropertyCoroutineFX final : public CoroutineItemFxEffect,
                                               public IBoneItemTarget<engine::Renderer> {
public:
    std::string boneName;
    std::vector<MaterialProperty<float>> materialProperty;
    engine::AnimationCurve transparencyCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float time = 0.5f;  // seconds

    engine::Routine EffectCoroutine() override;
    std::string BoneName() const override;
    void Set(engine::Renderer* target) override;
};

}  // namespace game
