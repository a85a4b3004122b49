#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// The lock marker drawn over a locked board area, with the area's number.
/// Placed by the board template; lives with the board.
class AreaLock final : public engine::Behaviour {
public:
    int areaId = 0;
    float animationTime = 0.5f;       // seconds of the lock's fade; > 0
    float scaleAnimationTime = 0.3f;  // seconds of the marker's shrink; > 0
    engine::Weak<engine::SpriteRenderer> lockImage;
    engine::Weak<engine::SpriteRenderer> lockText;  // the number is drawn as this renderer's sprite label
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve alphaAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vector3 startScale, endScale;
    float startAlpha = 1.0f, endAlpha = 0.0f;

    void HideObject() { gameObject().SetActive(false); }
    /// The opening: the lock grows and fades, the marker shrinks, then hides.
    engine::Routine PlayAnimation();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AreaLock>(*this); }

protected:
    void Awake() override;  // writes areaId into the label
};

}  // namespace game
