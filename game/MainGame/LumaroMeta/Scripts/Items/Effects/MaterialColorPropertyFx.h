#pragma once
#include <string>

#include "engine/material/Renderer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Materials/MaterialProperty.h"

namespace game {

/// Blends a colour of a bone's material towards the property's own colour
/// along a curve (a wall repainted). Unlike the other timed effects it runs
/// on its own object, and stops if that object is switched off.
class MaterialColorPropertyFx final : public CoroutineItemFxEffect, public IBoneItemTarget<engine::Renderer> {
public:
    std::string boneName;
    MaterialProperty<engine::Color32> materialProperty;  // its value is the target colour
    engine::AnimationCurve transparencyCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Color32 currentColor;  // authored; the blend does not read it
    float time = 0.5f;             // seconds

    void PlayEffect() override;
    engine::Routine EffectCoroutine() override;
    std::string BoneName() const override;
    void Set(engine::Renderer* target) override;
};

}  // namespace game
