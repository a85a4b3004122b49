#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// Slides an icon out along `direction` by `offset` world units and back
/// in, each along its curve over `animationTime` seconds. The resting place
/// is where the icon stood when the component was made.
class UIIconAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> objectToAnimate;  // none: the component's own object
    engine::Vector2 direction{0.0f, 1.0f};
    float offset = 0.0f;
    float animationTime = 0.3f;
    engine::AnimationCurve moveInCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve moveOutCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 startPosition, endPosition;

    void DoIconInAnimation();
    void DoIconOutAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIIconAnimation>(*this);
    }

protected:
    void Awake() override;

private:
    engine::Routine Move(engine::Vector3 from, engine::Vector3 to, const engine::AnimationCurve* curve);
};

}  // namespace game
