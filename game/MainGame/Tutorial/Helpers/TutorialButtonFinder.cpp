/*
 * Looks the button up when SetButton runs and fires its object, then an action that presses it. A
 * button that is missing or hidden in the hierarchy gives a warning and the same two events with
 * empty values.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialButtonFinder.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game {

void TutorialButtonFinder::SetButton() {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world == nullptr ? nullptr : world->FindByPath(button);
    engine::Button* target = object == nullptr ? nullptr : object->GetComponent<engine::Button>();
    // The order of the tests matters: a target that is not null means object is not null either,
    // so activeInHierarchy is not reached through a null pointer.
    if (target == nullptr || !object->activeInHierarchy()) {
        engine::Log::Warning("TutorialButtonFinder: no button shown at " + button);
        onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
        onAssignButtonClickActionAction.Invoke(std::function<void()>());
        return;
    }
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>(object));
    onAssignButtonClickActionAction.Invoke(
        std::function<void()>([weak = engine::Weak<engine::Button>(target)] {
            if (engine::Button* pressed = weak.Get()) pressed->Press();
        }));
}

void TutorialButtonFinder::ReadFields(const TutorialFields& fields) {
    button = fields.Get("button", button);
    if (button.empty()) fields.Fail("button", "is empty");
}

}  // namespace game
