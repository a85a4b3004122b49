#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class TutorialElementHandler;

/// The common life of one tutorial step: the start shows the dim background
/// at the step's opening opacity, waits a frame and hands over to the kind's
/// OnStartStep1; the end clears the stage's highlighter callbacks, reports to
/// the tutorial, saves when the step may, and sends its first-session event.
/// Each kind does its own clean-up in its EndStep before calling this one.
class BaseTutorialStep : public engine::Behaviour, public TutorialPart {
public:
    bool _canDataSave = false;             // save the tutorial list when this step ends
    std::string eventString;               // first-session analytics event; empty: none
    float _initialBackgroundAlpha = 0.0f;  // the dim background while the step prepares

    /// Keeps the callback; nothing more while the step's object is inactive.
    void StartStep(std::function<void()> callback);
    virtual void EndStep();
    /// Ends the step without reporting to the tutorial.
    void CompleteFourceFully();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

protected:
    virtual void OnStartStep1() = 0;
    static TutorialElementHandler* Stage();

    engine::RoutineHandle preparation_;

private:
    engine::Routine Prepare();
    std::function<void()> _responseToCompleteStep;
};

}  // namespace game
