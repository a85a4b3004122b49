#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace game {

/// Fades an image's alpha along a curve over `time` seconds, pauses
/// `interval`, and loops (a hint that breathes); the reverse sweep runs the
/// curve backwards and then calls its action. Switching it off leaves the
/// image opaque. Lives on the image unless `image` names another.
class AlphaWithCurve final : public engine::Behaviour {
public:
    engine::Weak<engine::Graphic> image;  // none: the component's own image (or any graphic)
    float time = 1.0f;
    float interval = 0.0f;
    bool isLooping = false;
    bool isPlayOnEnable = false;
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float alpha = 1.0f;  // what is written; the image's alpha when made

    void StartAnimation();
    void StartReversAnimation(std::function<void()> action);
    void StopAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<AlphaWithCurve>(*this);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sweep(bool reverse, std::function<void()> action);
    engine::RoutineHandle routine;
};

}  // namespace game
