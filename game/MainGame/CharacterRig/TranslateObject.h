#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// Moves an object from one transform's position to another's along a
/// curve over `time` seconds; both ends are read again every frame, so it
/// follows moving ends. The first frame shows the start exactly.
class TranslateObject final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> objectToTranslate;
    float time = 1.0f;  // seconds
    engine::Weak<engine::GameObject> startPos, endPos;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Translate(std::function<void()> action = {});

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TranslateObject>(*this);
    }

private:
    engine::Routine Move(std::function<void()> action);
};

}  // namespace game
