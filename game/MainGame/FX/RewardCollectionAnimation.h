#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

/// Flies rewards into a play button that slides in for them: the button
/// comes up with the first reward in the air and goes again once the last
/// one has landed. On a screen's object with the button and the flight
/// points as children; its routines stop when that object is switched off.
class RewardCollectionAnimation final : public engine::Behaviour {
public:
    static constexpr const char* kButtonLabel = "Play";
    static constexpr float kLandedHoldSeconds = 0.1f;  // game time between a landing and its copy going

    engine::Weak<engine::Image> _rewardImage;        // the picture copied for each reward
    engine::Weak<engine::GameObject> _rewardParent;  // where the copies fly; their local space
    float _itemCollectDelay = 0.3f;                  // game seconds before a copy leaves
    float _moveSpeed = 1.0f;                         // flight progress per second; > 0
    float _itemMoveDelay = 0.1f;                     // authored with the flight; read by nothing
    float _animTime = 0.3f;                          // the button's slide, game seconds
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _buttonInAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _buttonOutAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Weak<engine::RectTransform> _mid1Point, _mid2Point;  // under _rewardParent
    engine::Weak<engine::GameObject> _tapBlockingGO;             // may be empty
    engine::Weak<engine::RectTransform> _buttonRectTransform;
    engine::Weak<engine::Text> _buttonText;
    engine::Vector3 _buttonStartPos;  // the button's shown place, local
    engine::Vector3 _buttonEndPos;    // its hidden place, local
    std::function<void()> _onAnimationComplete;
    int _rewardCount = 0;  // rewards in the air

    /// Flies one copy of the reward's picture from the world point to the
    /// button; onComplete (may be empty) runs once this copy has landed.
    /// tapBlock holds the player's taps while the first reward flies.
    void PlayRewardCollectionAnimation(const std::string& rewardId, engine::Vector3 worldStart,
                                       std::function<void()> onComplete, bool tapBlock);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardCollectionAnimation>(*this);
    }

private:
    engine::Routine Fly(engine::Weak<engine::Image> copy, engine::Vector3 start,
                        std::function<void()> onComplete);
    engine::Routine SlideButton(engine::Vector3 from, engine::Vector3 to, engine::AnimationCurve curve,
                                bool hideAtEnd);
    engine::Vector3 LocalOf(const engine::Weak<engine::RectTransform>& point, engine::Vector3 fallback) const;
};

}  // namespace game
