/*
 * Switches the dim background off, then raises waitedAction with a callback that ends this step,
 * so the listener that receives it decides when the step is over.
 */
#include "game/MainGame/Tutorial/Steps/WaitForSomeActionCompleteStep.h"

#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void WaitForSomeActionCompleteStep::OnStartStep1() {
    if (TutorialElementHandler* stage = Stage()) stage->SetActivateBackGround(false, 0.0f, false);
    if (waitedAction.Empty()) return;
    // A call that comes after the step is gone does nothing.
    waitedAction.Invoke(std::function<void()>([weak = engine::Weak<WaitForSomeActionCompleteStep>(this)] {
        if (WaitForSomeActionCompleteStep* step = weak.Get()) step->EndStep();
    }));
}

TutorialEvent* WaitForSomeActionCompleteStep::EventNamed(std::string_view name) {
    return name == "waitedAction" ? &waitedAction : nullptr;
}

}  // namespace game
