#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/rig/SkinnedPart.h"

namespace game {

/// Moves blend shape 0 of a skinned part along a curve, over and over (a
/// breathing chest). Starts when enabled; each PlayBlendingEffect, or the A
/// key with the debug tools on, adds one more loop. Not an item effect; its
/// loops run on its own object.
class BlendShapMovementEffect final : public engine::Behaviour {
public:
    engine::AnimationCurve blendingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 100.0f);
    float time = 1.0f;  // seconds of one pass
    engine::Weak<engine::SkinnedPart> skinnedMeshRR;

    void PlayBlendingEffect();

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Loop();
};

}  // namespace game
