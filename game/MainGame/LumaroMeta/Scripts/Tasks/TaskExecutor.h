#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

class TaskDataSO;
class TaskHandler;

/// Pays and plays one story task: checks the coins, records and pays it,
/// flies the coins to the go button, takes the world to the task's
/// environment, frames the change with the task's dialogues and the
/// character's clips, plays the change (or opens the choice popup for a task
/// with choices) and hands the task to the task handler to close. The back
/// key stays blocked from the payment until the change has played. A plain
/// object owned by a task-view card. One task plays at a time in the whole
/// game: a PerformTask while a sequence is under way, or for a task already
/// done, plays and pays nothing and calls back at once.
class TaskExecutor final {
public:
    using Callback = std::function<void()>;
    static constexpr const char* COIN = "Coin";

    std::shared_ptr<TaskDataSO> taskData;
    engine::Weak<engine::GameObject> taskButton;  // the card's go button
    Callback onExecutionComplete;

    TaskExecutor() = default;
    ~TaskExecutor();
    TaskExecutor(const TaskExecutor&) = delete;
    TaskExecutor& operator=(const TaskExecutor&) = delete;

    void InitializeTaskExecution(std::shared_ptr<TaskDataSO> task, engine::Weak<engine::GameObject> button);
    void Interactable(bool value);
    /// Whether the task's command offers choices.
    bool IsTaskWithChoice() const;
    /// Runs the whole sequence; onComplete runs once the task is closed, or
    /// once the not-enough-coins popup hides.
    void PerformTask(Callback onComplete);
    /// Whether a task's sequence is playing, from its go button until the
    /// task handler has taken it as done.
    static bool IsAnyTaskUnderWay() { return underWay_ > 0; }

    /// Called back through this, so a card destroyed meanwhile ends the sequence quietly.
    std::weak_ptr<TaskExecutor> Self() const { return self_; }
    static std::shared_ptr<TaskExecutor> Make();

private:
    void CheckCoins();
    void ShowNotEnoughCoins();
    void PayTask();
    void AfterFlight();
    void AfterTaskViewHidden();
    void PlayPreTaskDialogue();
    void PlayPreTaskClip();
    void PlayChange();
    void AfterChange();
    void AfterPostTaskClip();
    void Finish();
    /// This sequence is over: the next task may start.
    void EndSequence();
    /// Runs step on this executor later, if it still lives.
    Callback Then(void (TaskExecutor::*step)());

    std::weak_ptr<TaskExecutor> self_;
    std::shared_ptr<TaskDataSO> running_;  // the task of the sequence under way
    bool counted_ = false;                 // this executor's sequence is in underWay_
    static inline int underWay_ = 0;
};

}  // namespace game
