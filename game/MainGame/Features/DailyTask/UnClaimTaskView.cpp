/*
 * Sets the base look, then draws the bar full by passing the task's total as both progress and
 * goal.
 */
#include "game/MainGame/Features/DailyTask/UnClaimTaskView.h"

#include "game/MainGame/Features/DailyTask/TaskEngine/Task.h"

namespace game {

void UnClaimTaskView::SetView() {
    BaseTaskView::SetView();
    if (_task == nullptr || !_task->taskPlayerData) return;
    const int target = _task->taskPlayerData->taskTotalProgress;
    if (ProgressBarView* bar = _progressBarView.Get()) bar->SetProgress(target, target);
}

}  // namespace game
