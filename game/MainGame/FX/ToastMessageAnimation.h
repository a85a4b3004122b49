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
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

/// One toast: rises from its start by an offset while its opacity follows a
/// curve, then runs its end action (the handler's: destroy the toast). A text
/// toast shows its message, with the icon on its left when it has one; a
/// picture toast shows only the picture at the picture's own size. Wherever it
/// is asked to start, it is moved so that it stays inside the screen.
class ToastMessageAnimation final : public engine::Behaviour {
public:
    static constexpr float kScreenMargin = 8.0f;  // the least gap between a toast and the screen's edge
    static constexpr float kTextPadding = 16.0f;  // on each side of a text toast's line without icon

    engine::Weak<engine::GameObject> objectToAnimate;
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Text> message;
    engine::Weak<engine::RectTransform> messageRectTransform;
    engine::Weak<engine::Image> panel_;  // the text toast's backing; hidden for pictures
    float animationTime = 1.6f;          // seconds, game time
    engine::Vector3 _positionOffset{0.0f, 90.0f, 0.0f};
    engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve alphaCurve =
        engine::AnimationCurve({{0.0f, 0.0f}, {0.1f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    engine::Vector3 startPos, endPos;
    std::function<void()> endAction;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;

    /// Text toast; sprite may be null.
    void PlayToastMessageAnimation(engine::Vector3 start, engine::SpritePtr sprite, const std::string& text,
                                   std::function<void()> onEnd);
    /// Picture toast.
    void PlayToastMessageAnimation(engine::Vector3 start, engine::SpritePtr picture,
                                   std::function<void()> onEnd);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ToastMessageAnimation>(*this);
    }

private:
    void SetPositions(engine::Vector3 start, std::function<void()> onEnd);
    engine::RectTransform* ToastRect() const;
    /// Moves the start and end so that the toast stays inside its canvas's screen all the way.
    void KeepInsideScreen();
    engine::Routine Animate();
};

}  // namespace game
