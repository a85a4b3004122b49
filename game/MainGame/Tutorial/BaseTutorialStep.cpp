/*
 * Carries a tutorial step from start to end around the work of its derived kind. StartStep keeps
 * the completion callback and launches a coroutine, which calls OnStartStep1 one frame later.
 * EndStep stops that coroutine if it is still waiting, then reports, saves and sends the event, in
 * that order.
 */
#include "game/MainGame/Tutorial/BaseTutorialStep.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {

TutorialElementHandler* BaseTutorialStep::Stage() {
    return TutorialElementHandler::Instance();
}

void BaseTutorialStep::StartStep(std::function<void()> callback) {
    _responseToCompleteStep = std::move(callback);
    if (!gameObject().activeInHierarchy()) return;  // the tutorial waits on it
    preparation_ = StartCoroutine(Prepare());
}

engine::Routine BaseTutorialStep::Prepare() {
    if (TutorialElementHandler* stage = Stage())
        stage->SetActivateBackGround(true, _initialBackgroundAlpha, false);
    co_await engine::NextFrame();
    // The handle is emptied first because OnStartStep1 may end the step at once, and EndStep would
    // then stop the very routine it is running in.
    preparation_ = {};
    OnStartStep1();
}

void BaseTutorialStep::EndStep() {
    preparation_.Stop();
    if (TutorialElementHandler* stage = Stage()) stage->DeregisterOnHighlighterActions();
    // Taken, not only run: a second end of the same step must not advance the tutorial again.
    if (std::function<void()> callback = std::exchange(_responseToCompleteStep, nullptr)) callback();
    if (_canDataSave)
        if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->SaveData();
    if (!eventString.empty()) FTUEAnalyticsHandler::FTUEEvent(eventString);
}

void BaseTutorialStep::CompleteFourceFully() {
    // With the callback gone, EndStep skips the report but still cleans up, saves and sends the
    // event. The call is virtual, so the derived kind's clean-up runs too.
    _responseToCompleteStep = nullptr;
    EndStep();
}

void BaseTutorialStep::ReadFields(const TutorialFields& fields) {
    // Each current value is passed as the fallback for its own field.
    _canDataSave = fields.Get("_canDataSave", _canDataSave);
    eventString = fields.Get("eventString", eventString);
    _initialBackgroundAlpha = fields.Get("_initialBackgroundAlpha", _initialBackgroundAlpha);
}

TutorialOperations BaseTutorialStep::Operations() {
    // The operation captures this, so it must not be called after the step is destroyed.
    return {{"EndStep", {TutorialValueKind::None, [this](const TutorialValue&) { EndStep(); }}}};
}

}  // namespace game
