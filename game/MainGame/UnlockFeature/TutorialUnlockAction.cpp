/*
 * Passes the scene builder's tutorialType to the tutorial manager, and does nothing when Manager
 * returns null.
 */
#include "game/MainGame/UnlockFeature/TutorialUnlockAction.h"

#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {

TutorialManager* TutorialUnlockAction::Manager() {
    return TutorialManager::Instance();
}

void TutorialUnlockAction::ExecuteAction(const std::string&) {
    if (TutorialManager* tutorials = Manager()) tutorials->ActivateTutorial(tutorialType);
}

}  // namespace game
