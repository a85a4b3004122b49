#pragma once
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// A toast that slides in from the left edge of its place to report one
/// task's progress ("3/10", or its full text when done) and slides out a
/// second after the last report. While it shows it follows one task: a
/// report with another icon or total is dropped, there is no queue. Its
/// place is where the template puts it; it starts hidden. One per feature,
/// held by ToastHolder; its slides stop when it is switched off.
class TaskFeedbackToastMessage final : public engine::Behaviour {
public:
    static constexpr float kHoldSeconds = 1.0f;  // after the last accepted report, game time
    static constexpr float kOutSpeed = 5.0f;     // the slide out takes 1 / kOutSpeed seconds

    engine::Weak<engine::Text> progressText;
    engine::Weak<engine::Text> fullText;
    engine::Weak<engine::Image> _taskIcon;
    engine::AnimationCurve PositionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float time = 0.4f;  // the slide in, game seconds

    /// Shows or updates the toast; see the class comment.
    void ShowMessage(engine::SpritePtr sprite, int collected, int max);
    bool IsShowing() const { return gameObject().activeSelf(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TaskFeedbackToastMessage>(*this);
    }

protected:
    void Awake() override;

private:
    engine::Routine SlideIn();
    engine::Routine WaitAndHide();
    void SetPosition(engine::Vector2 position);

    engine::Vector2 startPos;  // hidden, one width left of endPos
    engine::Vector2 endPos;    // shown: where the template put it
    bool placed_ = false;
    std::optional<engine::RoutineHandle> hideRoutine_;
    std::optional<engine::RoutineHandle> slideRoutine_;
    engine::SpritePtr _sprite;
    int _maxRewardCount = 0;
};

}  // namespace game
