#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TaskDataSO;
class TaskExecutor;

/// One card of the task popup: the task's picture, title, coin cost and
/// rewards, and the go button that pays and plays it through the card's
/// own task executor. On the card's object, built with the popup.
class TaskViewSlot final : public engine::Behaviour {
public:
    using TaskHook = std::function<void(const TaskDataSO*)>;
    struct RewardCell {
        engine::Weak<engine::GameObject> root;
        engine::Weak<engine::Image> rewardImage;
        engine::Weak<engine::Text> rewardText;
    };

    engine::Weak<engine::Image> taskProgressionViewImage;  // may be empty on a card without one
    engine::Weak<engine::Text> taskTitle;
    engine::Weak<engine::Text> taskCost;
    engine::Weak<engine::GameObject> taskCompleteButton;  // the go button; may be empty
    std::vector<RewardCell> taskSlotRewards;
    engine::Weak<engine::GameObject> taskRewardObject;
    std::shared_ptr<TaskDataSO> taskData;  // the task shown; may be empty
    TaskHook onTaskCompleteInTutorial;     // one-shot; may be empty
    std::shared_ptr<TaskExecutor> taskExecutor = MakeExecutor();

    TaskViewSlot() = default;
    TaskViewSlot(const TaskViewSlot& other);

    void ActivateSlot();
    /// Binds the executor and shows the task: picture, title, cost, one cell per reward.
    void InitializeSlot(std::shared_ptr<TaskDataSO> task);
    /// The go button's press: click sound, then the task runs.
    void OnCompleteButtonClick();
    /// Shows the wallet strip and the home again; the tutorial hook runs once.
    void OnExecutionComplete();
    void SetInteraction(bool flag);
    void RegisterOnTaskCompleteInTutorial(TaskHook hook) { onTaskCompleteInTutorial = std::move(hook); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TaskViewSlot>(*this);
    }

private:
    static std::shared_ptr<TaskExecutor> MakeExecutor();
};

}  // namespace game
