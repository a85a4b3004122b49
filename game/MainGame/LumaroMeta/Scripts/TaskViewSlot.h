#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

class TaskDataSO;

/// One card of the task popup: the task it shows and its go button. The
/// story's task executor binds `performTask`; until then the go button
/// completes the card at once. On the card's object, built with the popup.
class TaskViewSlot final : public engine::Behaviour {
public:
    using TaskHook = std::function<void(const TaskDataSO*)>;

    engine::Weak<engine::GameObject> taskCompleteButton;  // the go button; may be empty
    std::shared_ptr<const TaskDataSO> taskData;           // the task shown; may be empty
    TaskHook onTaskCompleteInTutorial;                    // one-shot; may be empty
    /// Pays and plays the task, then runs its argument; may be empty.
    std::function<void(std::function<void()>)> performTask;

    void ActivateSlot();
    /// The go button's press: click sound, then the task runs.
    void OnCompleteButtonClick();
    /// Shows the wallet strip and the home again; the tutorial hook runs once.
    void OnExecutionComplete();
    void SetInteraction(bool flag);
    void RegisterOnTaskCompleteInTutorial(TaskHook hook) { onTaskCompleteInTutorial = std::move(hook); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TaskViewSlot>(*this);
    }
};

}  // namespace game
