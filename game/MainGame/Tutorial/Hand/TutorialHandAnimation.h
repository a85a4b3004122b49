#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The tutorial's pointing hand and its primitive animations: fade in at the
/// start point, fade out, move straight or along a curve, press, release,
/// tap without end or a counted number of times. Each primitive but the
/// endless tapping runs AnimationEndAction when it ends; the hand
/// controllers chain them through it. One object of the tutorial stage.
class TutorialHandAnimation final : public engine::Behaviour {
public:
    static constexpr float kOutTurnDegrees = 25.0f;
    static constexpr float kCurveHeight = 100.0f;  // the curve's offset at its value 1, stage units

    engine::Weak<engine::GameObject> handTransform;
    engine::Weak<engine::Image> hand;
    std::vector<engine::SpritePtr> hands;  // 0: finger up, 1: finger pressed
    float speed = 1.2f;                    // moves take 1/speed seconds
    float handInOutSpeed = 2.5f;           // fade-in rate; the fade-out is 1.5 times faster
    engine::Vector3 startPosition, endPosition;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    float tappingspeed = 0.25f;                  // seconds of each phase of a tap
    float WaitForNextAnimationTime = 0.2f;       // seconds inside a single press or release
    engine::Weak<engine::ParticleSystem> tapPs;  // the burst of a press, or none
    std::function<void()> AnimationEndAction;
    int playCount = 1;
    float handInOutScale = 3.0f;  // the scale when fully out

    /// The hand on the stage, hidden.
    static TutorialHandAnimation& Template(engine::GameObject& stage);

    void HandIn();
    void HandOut();
    void HandMoveAnimation();
    void HandMoveWithCurve();
    void HandMoveAnimationNotDrag();
    void HandPressDown();
    void HandUp();
    void HandTapAnimation();
    void HandTapAnimationLimitedCount();

    void ResetHand();
    void OnStopTapping();
    void PlayHandMove();
    void PlayHandMoveNotDrag();
    void PlayHandMoveWithCurve();
    void OnTapAnimation();
    void SetPlayCount(int count) { playCount = count; }
    void SetAnimationEndAction(std::function<void()> action) { AnimationEndAction = std::move(action); }

    bool IsPressed() const { return pressed_; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialHandAnimation>(*this);
    }

protected:
    void OnDisable() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine Move(bool curved, bool thenTap);
    engine::Routine Press(bool down);
    engine::Routine Tapping();
    engine::Routine TappingLimited();
    void Run(engine::Routine routine);
    void End();
    void SetFinger(bool pressedDown);
    void SetAlpha(float alpha);
    void SetScale(float scale);
    void SetTurn(float degrees);
    void SetPosition(engine::Vector3 at);

    engine::RoutineHandle moveAnimation;  // the primitive now playing
    engine::RoutineHandle tapAnimation;
    engine::RoutineHandle tapAnimationLimited;
    bool pressed_ = false;
    // Where the tapping routines stand, so that a restart continues them.
    bool tapUp_ = false;           // the endless tapping has had its opening release
    int limitedLeft_ = -1;         // taps left of the counted tapping; -1: no routine made
    bool limitedStarted_ = false;  // its opening release is done
};

}  // namespace game
