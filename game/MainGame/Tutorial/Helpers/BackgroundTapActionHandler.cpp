/*
 * Routes a tap on the stage's background to the RegisterAction event, from registration until
 * deregistration.
 */
#include "game/MainGame/Tutorial/Helpers/BackgroundTapActionHandler.h"

#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void BackgroundTapActionHandler::RegisterBackgroundAction() {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    if (stage == nullptr) return;
    // The event is read at the tap, not copied here, so listeners changed after registration still
    // count. The weak reference turns a tap into nothing once this handler is gone.
    stage->RegisterBackgroundAction([weak = engine::Weak<BackgroundTapActionHandler>(this)] {
        if (BackgroundTapActionHandler* handler = weak.Get()) handler->RegisterAction.Invoke();
    });
}

void BackgroundTapActionHandler::DeregisterBackgroundAction() {
    // No handler is named in this call, so it isn't limited to an action this object registered.
    if (TutorialElementHandler* stage = TutorialElementHandler::Instance())
        stage->DeregisterBackgroundAction();
}

TutorialOperations BackgroundTapActionHandler::Operations() {
    return {
        {"RegisterBackgroundAction",
         {TutorialValueKind::None, [this](const TutorialValue&) { RegisterBackgroundAction(); }}},
        {"DeregisterBackgroundAction",
         {TutorialValueKind::None, [this](const TutorialValue&) { DeregisterBackgroundAction(); }}},
    };
}

}  // namespace game
