#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"

namespace game {

/// Scales an object along a curve (a pop as a look appears): its local
/// scale is uniform, scaleMultiplier × the curve's value.
class ScaleCoroutineItemFx final : public CoroutineItemFxEffect {
public:
    bool swapSkinMesh = false;  // authored; the scaling does not read it
    engine::Weak<engine::GameObject> targetObject;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float scaleMultiplier = 1.0f;
    float time = 0.3f;  // seconds

    engine::Routine EffectCoroutine() override;
};

}  // namespace game
