/*
 * Shows the dim background and waits for a tap on the highlighted element. The tap callback,
 * registered with the stage at the start, ends the step and then raises _onTapAction; without a
 * stage the start raises its event and registers nothing.
 */
#include "game/MainGame/Tutorial/Steps/NonintrusiveHandMoveTutorialStep.h"

#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void NonintrusiveHandMoveTutorialStep::OnStartStep1() {
    _onStartStep.Invoke();
    TutorialElementHandler* stage = Stage();
    if (stage == nullptr) return;
    stage->RegisterOnHighlighterTap(
        [weak = engine::Weak<NonintrusiveHandMoveTutorialStep>(this)] {
            NonintrusiveHandMoveTutorialStep* step = weak.Get();
            if (step == nullptr) return;
            // The step is closed and its dim taken down before the tap action runs, so whatever
            // the action opens does not meet this step's background.
            step->EndStep();
            step->_onTapAction.Invoke();
        },
        true);
    stage->SetActivateBackGround(true, TutorialElementHandler::kDefaultAlpha, true);
}

void NonintrusiveHandMoveTutorialStep::EndStep() {
    _onEndStep.Invoke();
    if (TutorialElementHandler* stage = Stage()) stage->SetActivateBackGround(false, 0.0f, false);
    BaseTutorialStep::EndStep();
}

void NonintrusiveHandMoveTutorialStep::ReadFields(const TutorialFields& fields) {
    BaseTutorialStep::ReadFields(fields);
    isDifferentCanvas = fields.Get("isDifferentCanvas", isDifferentCanvas);
}

TutorialEvent* NonintrusiveHandMoveTutorialStep::EventNamed(std::string_view name) {
    if (name == "_onTapAction") return &_onTapAction;
    if (name == "_onStartStep") return &_onStartStep;
    if (name == "_onEndStep") return &_onEndStep;
    // A null result makes TutorialBuilder reject the event name as a content error.
    return nullptr;
}

}  // namespace game
