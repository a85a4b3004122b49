#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game::CoreGame::FX {

/// The effects' scaler: like CoreGame::ScaleWithCurve, but the forward
/// callback comes at the end of the sweep, before the pause, the reverse
/// sweep runs t from 1 down to 0, and switching it off sets the scale back
/// to one. Starts whenever its object is active in the scene.
class ScaleWithCurve final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> SpriteObject;  // none: the component's own object
    float time = 1.0f;
    float interval = 0.0f;
    bool isLooping = false;
    bool isPlayOnEnable = false;
    bool canScaleZ = false;
    engine::AnimationCurve scaleCurveX = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurveY = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurveZ = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::Vector3 scale = engine::Vector3::One();

    void StartAnimation(std::function<void()> onAnimationComplete);
    void StartReversAnimation(std::function<void()> onAnimationComplete);
    void StopAnimation();
    /// The curves at i, written to the object.
    void SetScale(float i);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScaleWithCurve>(*this);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Forward(std::function<void()> onAnimationComplete);
    engine::Routine Reverse(std::function<void()> onAnimationComplete);
    engine::RoutineHandle routine_;
};

}  // namespace game::CoreGame::FX
