#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace game {

/// Flies a bought item's picture from the shop card to the shop's button,
/// then pops that button. One per shop screen, reached through Instance()
/// once its object has woken; its routines stop when the object is off.
class ShopRewardAnimation final : public engine::Behaviour {
public:
    static ShopRewardAnimation* Instance() { return instance_.Get(); }
    static constexpr float kStartDelaySeconds = 0.2f;  // game time before the copy leaves

    float animationSpeed = 1.0f;                      // flight progress per second; > 0
    engine::Weak<engine::GameObject> endPosition;     // where the copy flies
    engine::Weak<engine::GameObject> endPosForScale;  // what pops once the copy is there
    engine::AnimationCurve xCurve = engine::AnimationCurve::Constant(0, 1, 1);  // factor on x by progress
    engine::AnimationCurve yCurve = engine::AnimationCurve::Constant(0, 1, 1);  // factor on y by progress
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float endAnimationSpeed = 2.0f;  // the pop's progress per second; > 0
    engine::AnimationCurve endAnimCurve = engine::AnimationCurve::Constant(0, 1, 1);  // the pop's scale
    float itemAnimationScale = 0.5f;        // the copy's scale when it arrives
    engine::Weak<engine::Image> animImage;  // the picture copied for each flight

    /// Copies the image's sprite, place and size, and flies the copy.
    void SetRewradData(const engine::Image& image);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ShopRewardAnimation>(*this);
    }

protected:
    void Awake() override { instance_ = this; }

private:
    engine::Routine Fly(engine::Weak<engine::Image> copy);
    engine::Routine PopEnd();

    static inline engine::Weak<ShopRewardAnimation> instance_;
};

}  // namespace game
