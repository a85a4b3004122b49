/*
 * Runs a step that ends on a tap on the highlighted element, on a touch seen by the WatchTouches
 * coroutine, or when its object is disabled. OnStartStep1 starts the coroutine and registers the
 * tap, and these ways all meet in EndStep. The watching_ flag tells OnDisable whether the step is
 * still open to being ended by a switch-off.
 */
#include "game/MainGame/Tutorial/Steps/NonIntrusiveTapTutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void NonIntrusiveTapTutorialStep::OnStartStep1() {
    // Set before _onStartStep fires, so a listener that disables this object at once already
    // counts as ending the step.
    watching_ = true;
    _touchFinderRoutine = StartCoroutine(WatchTouches());
    _onStartStep.Invoke();
    TutorialElementHandler* stage = Stage();
    if (stage == nullptr) return;
    stage->SetActivateBackGround(_showBackground, TutorialElementHandler::kDefaultAlpha, false);
    stage->RegisterOnHighlighterTap(
        [weak = engine::Weak<NonIntrusiveTapTutorialStep>(this)] {
            if (NonIntrusiveTapTutorialStep* step = weak.Get()) step->OnTap();
        },
        _showBackground);
}

engine::Routine NonIntrusiveTapTutorialStep::WatchTouches() {
    co_await engine::NextFrame();
    if (!_showBackground)
        if (TutorialElementHandler* stage = Stage()) stage->SetActivateBackGround(false, 0.0f, false);
    co_await engine::NextFrame();
    if (!_checkTouchDetection) {
        // Clearing the flag also closes the OnDisable way: without touch detection, a switch-off
        // after these two frames no longer ends the step, and the tap remains.
        watching_ = false;
        co_return;
    }
    // Checked once a frame. A finger already down when the loop begins counts at once, as
    // touchCount is then above 0, while a mouse counts in the frame its button goes down.
    while (engine::Input::touchCount() == 0 && !engine::Input::GetMouseButtonDown(0))
        co_await engine::NextFrame();
    co_await engine::WaitSeconds(_waitToCompleteStep);
    watching_ = false;
    EndStep();
}

void NonIntrusiveTapTutorialStep::OnTap() {
    // The step ends first, so _onTapAction listeners run after those of _onEndStep and after the
    // base step's own ending.
    EndStep();
    _onTapAction.Invoke();
}

void NonIntrusiveTapTutorialStep::OnDisable() {
    // Acts only while the step is being watched; with _canAutoEnd false a switch-off leaves it
    // unfinished.
    if (!watching_ || !_canAutoEnd) return;
    // Going down with the scene (the game closing) is no switch-off: the step stays where it was.
    for (engine::Transform* at = &transform(); at != nullptr; at = at->parent())
        if (at->gameObject().IsBeingDestroyed()) return;
    EndStep();
}

void NonIntrusiveTapTutorialStep::EndStep() {
    // Cleared first, because a listener of _onEndStep may disable this object, and OnDisable would
    // then call EndStep again.
    watching_ = false;
    // After a tap the coroutine may still be waiting; left running, it would end the step again on
    // a later touch.
    _touchFinderRoutine.Stop();
    _onEndStep.Invoke();
    // Only a background this step asked for is turned off here.
    if (_showBackground)
        if (TutorialElementHandler* stage = Stage()) stage->SetActivateBackGround(false, 0.0f, false);
    BaseTutorialStep::EndStep();
}

void NonIntrusiveTapTutorialStep::ReadFields(const TutorialFields& fields) {
    BaseTutorialStep::ReadFields(fields);
    isDifferentCanvas = fields.Get("isDifferentCanvas", isDifferentCanvas);
    _waitToCompleteStep = fields.Get("_waitToCompleteStep", _waitToCompleteStep);
    _showBackground = fields.Get("_showBackground", _showBackground);
    _checkTouchDetection = fields.Get("_checkTouchDetection", _checkTouchDetection);
    _canAutoEnd = fields.Get("_canAutoEnd", _canAutoEnd);
}

TutorialOperations NonIntrusiveTapTutorialStep::Operations() {
    TutorialOperations operations = BaseTutorialStep::Operations();
    operations["DeactivateAutoEnd"] = {TutorialValueKind::None,
                                       [this](const TutorialValue&) { DeactivateAutoEnd(); }};
    return operations;
}

TutorialEvent* NonIntrusiveTapTutorialStep::EventNamed(std::string_view name) {
    if (name == "_onTapAction") return &_onTapAction;
    if (name == "_onStartStep") return &_onStartStep;
    if (name == "_onEndStep") return &_onEndStep;
    return nullptr;
}

}  // namespace game
