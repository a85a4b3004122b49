/*
 * Holds the tutorial for a set number of seconds and then ends the step. The start raises its
 * event, sets the background and launches Wait, whose handle is kept in wait_ so that StopWait or
 * an earlier EndStep can cancel it.
 */
#include "game/MainGame/Tutorial/Steps/WaitForSpecificTimeStep.h"

#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void WaitForSpecificTimeStep::OnStartStep1() {
    OnStartStep.Invoke();
    if (TutorialElementHandler* stage = Stage())
        stage->SetActivateBackGround(showBackground, _initialBackgroundAlpha, animateBackground);
    wait_ = StartCoroutine(Wait());
}

engine::Routine WaitForSpecificTimeStep::Wait() {
    co_await engine::WaitSeconds(_waitForNextStep);
    // The handle is dropped before EndStep, which stops wait_; otherwise the routine would be
    // stopping itself in the middle of its own ending.
    wait_ = {};
    EndStep();
}

void WaitForSpecificTimeStep::EndStep() {
    wait_.Stop();
    if (TutorialElementHandler* stage = Stage()) stage->SetActivateBackGround(false, 0.0f, false);
    OnEndStep.Invoke();
    BaseTutorialStep::EndStep();
}

void WaitForSpecificTimeStep::ReadFields(const TutorialFields& fields) {
    BaseTutorialStep::ReadFields(fields);
    _waitForNextStep = fields.Get("_waitForNextStep", _waitForNextStep);
    animateBackground = fields.Get("animateBackground", animateBackground);
    showBackground = fields.Get("showBackground", showBackground);
    // Zero is accepted; a negative wait is reported as a content error.
    if (_waitForNextStep < 0.0f) fields.Fail("_waitForNextStep", "must not be negative");
}

TutorialOperations WaitForSpecificTimeStep::Operations() {
    TutorialOperations operations = BaseTutorialStep::Operations();
    operations["StopWait"] = {TutorialValueKind::None, [this](const TutorialValue&) { StopWait(); }};
    return operations;
}

TutorialEvent* WaitForSpecificTimeStep::EventNamed(std::string_view name) {
    if (name == "OnStartStep") return &OnStartStep;
    if (name == "OnEndStep") return &OnEndStep;
    return nullptr;
}

}  // namespace game
