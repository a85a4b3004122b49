#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

/// Ends on a tap on the highlighted element, then runs the tap action (the
/// real button's action, handed in by a finder through SetOnTapAction).
class TapTutotialStep final : public BaseTutorialStep {
public:
    bool animateBackground = false;
    float backgroundalfa = -1.0f;  // negative: the default dim
    engine::Vector3 offsetTargetTransform;
    // A finder that found nothing to light hands in an empty action: with this set the step
    // then ends by itself a frame later, so that the dim cannot stay up over nothing to tap.
    bool _endWithoutTarget = false;
    TutorialEvent OnTapAction, OnStartStep, OnEndStep;

    /// An extra listener of the tap action, dropped after the tap; an empty one means no target.
    void SetOnTapAction(std::function<void()> action);
    void EndStep() override;
    /// While the step runs, it ends by itself once this object is gone or hidden.
    void WatchTarget(engine::GameObject* target);

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TapTutotialStep>(*this);
    }

protected:
    void OnStartStep1() override;
    void Update() override;

private:
    void OnTap();
    engine::Routine EndWithoutTarget();
    bool running_ = false;
    engine::Weak<engine::GameObject> watchedTarget_;
    bool watchingTarget_ = false;
    std::vector<std::function<void()>> extraTapActions_;
};

}  // namespace game
