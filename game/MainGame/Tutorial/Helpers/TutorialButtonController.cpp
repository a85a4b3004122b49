#include "game/MainGame/Tutorial/Helpers/TutorialButtonController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game {

void TutorialButtonController::SetButtonInteraction() {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world == nullptr ? nullptr : world->FindByPath(button);
    engine::Button* target = object == nullptr ? nullptr : object->GetComponent<engine::Button>();
    if (target == nullptr) {
        engine::Log::Warning("TutorialButtonController: no button at " + button);
        return;
    }
    target->interactable = canInteract;
}

void TutorialButtonController::ReadFields(const TutorialFields& fields) {
    button = fields.Get("button", button);
    canInteract = fields.Get("canInteract", canInteract);
    if (button.empty()) fields.Fail("button", "is empty");
}

}  // namespace game
