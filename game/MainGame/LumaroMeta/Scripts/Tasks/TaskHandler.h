#pragma once
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/SegmentRewardData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/GroupTaskData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSegmentData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class HomePanel;
class TaskButton;
class ViewportFloaterItem;
class TaskView;

/// The tasks of the scenario loaded into one loader: which are offered now,
/// what paying one credits, and what closing a played one sets off (counters,
/// its edit button, the next offer, the level-up check, the scenario's and the
/// segment's rewards and dialogue, the task popup again). Done tasks with edit
/// data leave an edit button in the world. A companion of ScenarioLoader on
/// the loader's object; its state belongs to the last loaded scenario that was
/// not finished (a visit to a finished one leaves it as it was).
class TaskHandler final : public engine::Behaviour {
public:
    using Holder = std::function<engine::GameObject*(ENVIRONMENT_TYPE)>;

    engine::Template choiceButtonPrefab;  // the edit button; TaskButton::Template() when not set
    std::vector<GroupTaskData> taskGroups;
    std::vector<TaskSegmentData> taskSegments;
    int scenarioIndex = 0;
    std::vector<engine::Weak<TaskButton>> floaterButtons;  // the edit buttons in the world
    std::vector<SegmentRewardData> segmentRewardData;
    std::vector<std::shared_ptr<TaskDataSO>> pendingTaskDataSOs;  // the first is the current task
    std::vector<RewardData> currentSegmentRewards;                // paid at the last payment, not shown yet
    /// Where an environment's edit buttons go; when not set (or none), the
    /// environment's task-button holder, else this object.
    Holder taskButtonHolder;
    /// Unlocks the tab of a room, salon or wardrobe worked in; the environment bar's when not set.
    std::function<void(ENVIRONMENT_TYPE)> unlockEnvironment;

    const std::vector<engine::Weak<TaskButton>>& FloaterItems() const { return floaterButtons; }
    /// The floater parts of the edit buttons, for the viewport while the scenario is shown.
    std::vector<engine::Weak<ViewportFloaterItem>> FloaterParts() const;
    const std::vector<std::shared_ptr<TaskDataSO>>& GetPendingTasks() const { return pendingTaskDataSOs; }
    /// The task handler of the player's own loader, whichever scenario is shown; none before the story is up.
    static TaskHandler* PlayerTaskHandler();
    static game::TaskView* TaskView();
    static game::HomePanel* HomePanel();

    /// Called by the loader once scenario n (from 1) has loaded; any list may be none.
    void Init(int scenario, const TasksDataSO* characterTasks, const TasksDataSO* roomTasks,
              const TasksDataSO* commonTasks, std::vector<SegmentRewardData> segmentRewards);
    void OnScenarioActivated();    // shows the edit buttons
    void OnScenarioDeactivated();  // hides them
    bool EditButtonsShown() const { return editButtonsShown_; }
    void OnScenarioUnload();  // destroys them

    /// The done task indexes of the character and the room together.
    const std::set<int>& GetTaskProgress() const;
    bool IsTaskPerformedOnce(int taskIndex) const;
    /// Segments whose running total of tasks the progress count reaches.
    int GetCompletedSegment() const;
    bool IsSegmentCompleted(int segmentNumber) const;
    /// The first offered task's cost; 0 when nothing can be paid.
    int GetCurrentTaskCost() const;
    /// Whether the catalog holds the scenario after this one.
    bool IsNextScenarioAvailable() const;
    /// Whether the task can be paid now: not once it is done, and a next-scenario task only while
    /// its scenario exists.
    bool CanPerformTask(const TaskDataSO& task) const;

    /// Paying a task whose index is already in the progress: the segment it
    /// completes pays its rewards (kept to be shown), then the task's own.
    void HandleTaskRewards(const TaskDataSO& task);
    /// Closing a played task; onComplete runs before the task popup is queued again.
    void OnTaskCompleted(std::shared_ptr<TaskDataSO> task, std::function<void()> onComplete);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TaskHandler>(*this); }

private:
    bool editButtonsShown_ = false;  // between the scenario's activation and its deactivation

    void MakeEditButton(const std::shared_ptr<TaskDataSO>& task);
    void MakeEditButtons(const TasksDataSO* tasks);
    void RefreshPendingTasks();
    void UnlockWorkedEnvironments();
    void AfterLevelCheck(std::shared_ptr<TaskDataSO> task, std::function<void()> onComplete, bool levelUp);
    void AfterScenarioReward(std::shared_ptr<TaskDataSO> task, std::function<void()> onComplete,
                             bool levelUp);
    /// Shows the kept segment rewards and plays the segment's dialogue when the task ended one.
    void PlaySegmentEnd(std::function<void()> then);
};

}  // namespace game
