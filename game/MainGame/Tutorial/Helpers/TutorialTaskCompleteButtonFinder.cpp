/*
 * Points the tutorial at the task popup: SetGoButton reads the view and its slot, then sends the
 * button, the card and a tap action through events. Without a slot the card and the action are
 * sent empty.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialTaskCompleteButtonFinder.h"

#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialTaskCompleteButtonFinder::SetGoButton() {
    TaskView* view = GameplayUIManager::GetView<TaskView>();
    TaskViewSlot* slot = view == nullptr ? nullptr : view->GetTaskSlot();
    // Sent before the slot is checked, so this event fires on both paths.
    onAssignTaskGoButtonTransform.Invoke(
        engine::Weak<engine::GameObject>(view == nullptr ? nullptr : view->TaskButtonTransform()));
    if (slot == nullptr) {
        onAssignTaskTransform.Invoke(engine::Weak<engine::GameObject>());
        onAssignButtonClickActionAction.Invoke(std::function<void()>());
        // The exception is meant for the first miss only.
        if (!exceptionRun_) {
            // Set before the event runs, so a listener that calls SetGoButton again from inside it
            // can't run the exception twice.
            exceptionRun_ = true;
            onAssignException.Invoke();
        }
        return;
    }
    onAssignTaskTransform.Invoke(engine::Weak<engine::GameObject>(&slot->gameObject()));
    // Tied to the slot found now; if that slot is destroyed before the tap, the action does
    // nothing.
    onAssignButtonClickActionAction.Invoke(std::function<void()>([weak = engine::Weak<TaskViewSlot>(slot)] {
        if (TaskViewSlot* target = weak.Get()) target->OnCompleteButtonClick();
    }));
}

TutorialEvent* TutorialTaskCompleteButtonFinder::EventNamed(std::string_view name) {
    if (name == "onAssignTaskGoButtonTransform") return &onAssignTaskGoButtonTransform;
    if (name == "onAssignTaskTransform") return &onAssignTaskTransform;
    if (name == "onAssignButtonClickActionAction") return &onAssignButtonClickActionAction;
    if (name == "onAssignException") return &onAssignException;
    return nullptr;
}

}  // namespace game
