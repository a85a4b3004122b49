#pragma once
#include "engine/material/Renderer.h"
#include "engine/math/AnimationCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Materials/MaterialProperty.h"

namespace game {

/// One float of a timed material group with its own curve.
struct MaterialFloatPropertyFX {
    MaterialProperty<float> materialProperty;
    engine::AnimationCurve valueCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Init(engine::Renderer* renderer) { materialProperty.Init(renderer); }
    void Apply(float t) { materialProperty.Apply(valueCurve.Evaluate(t)); }
};

}  // namespace game
