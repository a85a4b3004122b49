#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Lights the task popup's go button and its card and hands on the card's
/// go as the tutorial's tap. With no card shown it hands on none and runs
/// its exception once.
class TutorialTaskCompleteButtonFinder final : public engine::Behaviour, public TutorialPart {
public:
    int taskLevel = 0;  // carried, not read
    TutorialEvent onAssignTaskGoButtonTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignTaskTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignButtonClickActionAction{TutorialValueKind::Action};
    TutorialEvent onAssignException;

    void SetGoButton();

    void ReadFields(const TutorialFields& fields) override { taskLevel = fields.Get("taskLevel", taskLevel); }
    TutorialOperations Operations() override {
        return {{"SetGoButton", {TutorialValueKind::None, [this](const TutorialValue&) { SetGoButton(); }}}};
    }
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialTaskCompleteButtonFinder>(*this);
    }

private:
    bool exceptionRun_ = false;
};

}  // namespace game
