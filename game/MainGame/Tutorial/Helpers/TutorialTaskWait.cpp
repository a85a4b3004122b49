/*
 * Holds a wait step's continuation until the task slot reports completion, then runs it and starts
 * the delayed afterWait event. Both ways in, the slot's callback and the direct call when there is
 * no slot, meet in OnComplete.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialTaskWait.h"

#include <utility>

#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialTaskWait::WaitRegisterForTaskSequenceComplete(std::function<void()> callback) {
    action = std::move(callback);
    TaskView* view = GameplayUIManager::GetView<TaskView>();
    TaskViewSlot* slot = view == nullptr ? nullptr : view->GetTaskSlot();
    if (slot == nullptr) {
        OnComplete();
        return;
    }
    slot->RegisterOnTaskCompleteInTutorial([weak = engine::Weak<TutorialTaskWait>(this)](const TaskDataSO*) {
        if (TutorialTaskWait* task = weak.Get()) task->OnComplete();
    });
}

void TutorialTaskWait::OnComplete() {
    // The exchange empties action before the call, so a continuation that registers a new wait
    // keeps its new callback, and a second completion can't run the old one again. With an empty
    // callback the afterWait delay still starts.
    if (std::function<void()> next = std::exchange(action, nullptr)) next();
    StartCoroutine(AfterWait());
}

engine::Routine TutorialTaskWait::AfterWait() {
    co_await engine::WaitSeconds(wait);
    afterWait.Invoke();
}

void TutorialTaskWait::ReadFields(const TutorialFields& fields) {
    TaskLevel = fields.Get("TaskLevel", TaskLevel);
    wait = fields.Get("wait", wait);
    if (wait < 0.0f) fields.Fail("wait", "must be 0 or more");
}

TutorialOperations TutorialTaskWait::Operations() {
    return {{"WaitRegisterForTaskSequenceComplete",
             {TutorialValueKind::Action, [this](const TutorialValue& value) {
                  const auto* callback = std::get_if<std::function<void()>>(&value);
                  WaitRegisterForTaskSequenceComplete(callback == nullptr ? nullptr : *callback);
              }}}};
}

}  // namespace game
