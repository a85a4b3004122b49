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
    TutorialEvent OnTapAction, OnStartStep, OnEndStep;

    /// An extra listener of the tap action, dropped after the tap.
    void SetOnTapAction(std::function<void()> action);
    void EndStep() override;

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TapTutotialStep>(*this);
    }

protected:
    void OnStartStep1() override;

private:
    void OnTap();
    std::vector<std::function<void()>> extraTapActions_;
};

}  // namespace game
