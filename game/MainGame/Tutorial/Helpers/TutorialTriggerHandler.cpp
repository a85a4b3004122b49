/*
 * Asks the TutorialManager to start the configured tutorial after the configured wait, and does
 * nothing when there is no manager.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialTriggerHandler.h"

#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {

void TutorialTriggerHandler::TriggerTutorialByType() {
    if (TutorialManager* tutorials = TutorialManager::Instance())
        tutorials->WaitAndActiveTutorial(_tutorialType, _waitForTrigger);
}

void TutorialTriggerHandler::ReadFields(const TutorialFields& fields) {
    const std::string name = fields.Get("_tutorialType", std::string("None"));
    // A missing field reads as "None", which is refused like an unknown name, so content has to
    // name a real type. The name is turned into the enum by this same call, which writes
    // _tutorialType.
    if (!TutorialTypeFromName(name.c_str(), _tutorialType) || _tutorialType == TutorialType::None)
        fields.Fail("_tutorialType", "'" + name + "' is not a tutorial type");
    _waitForTrigger = fields.Get("_waitForTrigger", _waitForTrigger);
    if (_waitForTrigger < 0.0f) fields.Fail("_waitForTrigger", "must not be negative");
}

TutorialOperations TutorialTriggerHandler::Operations() {
    return {{"TriggerTutorialByType",
             {TutorialValueKind::None, [this](const TutorialValue&) { TriggerTutorialByType(); }}}};
}

}  // namespace game
