#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// One shining picture: a sweep moves a highlight across it by driving three
/// properties of its own copy of a shine material. Sweeps run on real time,
/// so they go on while game time is stopped. Lives on the picture (an image
/// or a sprite renderer); its group prepares and starts it.
class ObjectShineAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> target;        // the picture; its own object once prepared
    engine::Weak<engine::GameObject> parentObject;  // skipped while this is hidden; none: never skipped
    engine::Vector2 positionRange{-0.2f, 1.2f};     // sweep position at curve 0 (x) and 1 (y)
    float strength = 1.0f;
    float distortion = 0.0f;
    engine::AnimationCurve motionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float speed = 1.0f;  // seconds per sweep
    engine::MaterialPtr mat;
    std::string posstr = "_Slide", strengthstr = "_Strength", distortstr = "_DistortStrength";

    /// Gives the picture its own copy of its material (a new shine material when it has none).
    void Prepare();
    /// One sweep of this picture.
    void DoAnim();
    /// Whether the group should sweep it now: it and its parent object are shown.
    bool IsShown() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ObjectShineAnimation>(*this);
    }

private:
    engine::Routine Sweep();
};

}  // namespace game
