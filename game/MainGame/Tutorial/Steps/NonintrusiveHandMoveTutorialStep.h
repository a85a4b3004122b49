#pragma once
#include <memory>

#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

/// Fades the dim background in and ends on a tap on the highlighted element,
/// then runs its tap action.
class NonintrusiveHandMoveTutorialStep final : public BaseTutorialStep {
public:
    bool isDifferentCanvas = false;
    TutorialEvent _onTapAction, _onStartStep, _onEndStep;

    void EndStep() override;

    void ReadFields(const TutorialFields& fields) override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<NonintrusiveHandMoveTutorialStep>(*this);
    }

protected:
    void OnStartStep1() override;
};

}  // namespace game
