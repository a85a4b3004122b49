/*
 * Finds a button by its scene path and either sets whether it takes presses or hands out its
 * object and an action that presses it. The path is looked up anew on every call, so no pointer to
 * the button is kept between calls. Both operations log a warning when the path leads to no
 * button.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialButtonController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

// Null stands for three cases alike: no current world, no object at the path, or an object without
// a Button. Callers need just the one check.
engine::Button* ButtonAt(const std::string& path) {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world == nullptr ? nullptr : world->FindByPath(path);
    return object == nullptr ? nullptr : object->GetComponent<engine::Button>();
}

}  // namespace

void TutorialButtonController::SetButtonInteraction() {
    engine::Button* target = ButtonAt(button);
    if (target == nullptr) {
        engine::Log::Warning("TutorialButtonController: no button at " + button);
        return;
    }
    // The earlier value is not remembered, so undoing this takes another call with canInteract set
    // the other way.
    target->interactable = canInteract;
}

void TutorialButtonController::AssignButton() {
    engine::Button* target = ButtonAt(button);
    if (target == nullptr) {
        engine::Log::Warning("TutorialButtonController: no button at " + button);
        // Both events still fire, with empty values, so listeners are told there is no target
        // instead of hearing nothing.
        onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
        onAssignButtonClickAction.Invoke(std::function<void()>());
        return;
    }
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&target->gameObject()));
    // The action may run long after this call, so it holds the button weakly and does nothing if
    // the button is gone by then.
    onAssignButtonClickAction.Invoke(std::function<void()>([weak = engine::Weak<engine::Button>(target)] {
        if (engine::Button* press = weak.Get()) press->Press();
    }));
}

TutorialOperations TutorialButtonController::Operations() {
    return {
        {"SetButtonInteraction",
         {TutorialValueKind::None, [this](const TutorialValue&) { SetButtonInteraction(); }}},
        {"AssignButton", {TutorialValueKind::None, [this](const TutorialValue&) { AssignButton(); }}},
    };
}

TutorialEvent* TutorialButtonController::EventNamed(std::string_view name) {
    if (name == "onAssignTransform") return &onAssignTransform;
    if (name == "onAssignButtonClickAction") return &onAssignButtonClickAction;
    return nullptr;
}

void TutorialButtonController::ReadFields(const TutorialFields& fields) {
    button = fields.Get("button", button);
    canInteract = fields.Get("canInteract", canInteract);
    if (button.empty()) fields.Fail("button", "is empty");
}

}  // namespace game
