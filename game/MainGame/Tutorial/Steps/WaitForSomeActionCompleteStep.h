#pragma once
#include <memory>

#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

/// Hands its own end to an outside action (a view closing, a dialogue or a
/// story task ending) and waits for it to be called. Without one it never ends.
class WaitForSomeActionCompleteStep final : public BaseTutorialStep {
public:
    TutorialEvent waitedAction{TutorialValueKind::Action};  // raised with this step's end

    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<WaitForSomeActionCompleteStep>(*this);
    }

protected:
    void OnStartStep1() override;
};

}  // namespace game
