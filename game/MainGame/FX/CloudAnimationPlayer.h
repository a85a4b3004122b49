#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// The cloud over a locked cell drifting off and fading when its area opens.
/// Lives on the cover's object, set up by the board's builder; the cell's
/// unlock feature plays it and passes the cover's removal as the callback.
class CloudAnimationPlayer final : public engine::Behaviour {
public:
    engine::Weak<engine::SpriteRenderer> spriteRenderer;  // the cloud; the one on this object when not set
    float animationTime = 0.6f;                           // seconds
    engine::AnimationCurve moveAnimationCurve;            // move progress by time
    engine::AnimationCurve alphaAnimationCurve;           // 1 = the start alpha, 0 = endAlpha
    engine::Vector3 startPos, endPos;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
    engine::Weak<engine::GameObject> objectTransform;  // read by no code

    void PlayCloudOutAnimation(std::function<void()> onAnimationComplete);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CloudAnimationPlayer>(*this);
    }

protected:
    void Awake() override;

private:
    engine::Routine CloudOut(std::function<void()> onAnimationComplete);
};

}  // namespace game
