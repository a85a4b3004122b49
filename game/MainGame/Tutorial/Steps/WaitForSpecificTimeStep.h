#pragma once
#include <memory>

#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

/// Ends a fixed time after it starts, over the dim background or without it.
class WaitForSpecificTimeStep final : public BaseTutorialStep {
public:
    float _waitForNextStep = 1.0f;  // seconds
    bool animateBackground = false;
    bool showBackground = true;
    TutorialEvent OnStartStep, OnEndStep;

    /// Stops the wait; the step then ends only by force.
    void StopWait() { wait_.Stop(); }
    void EndStep() override;

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<WaitForSpecificTimeStep>(*this);
    }

protected:
    void OnStartStep1() override;

private:
    engine::Routine Wait();
    engine::RoutineHandle wait_;
};

}  // namespace game
