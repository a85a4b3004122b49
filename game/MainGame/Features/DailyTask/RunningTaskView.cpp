/*
 * Draws a running task's progress bar, first from the saved record in SetView and then from each
 * step passed to UpdateProgress.
 */
#include "game/MainGame/Features/DailyTask/RunningTaskView.h"

#include "game/MainGame/Features/DailyTask/TaskEngine/Task.h"

namespace game {

void RunningTaskView::SetView() {
    BaseTaskView::SetView();
    if (_task == nullptr || !_task->taskPlayerData) return;
    UpdateProgress(_task->taskPlayerData->taskID, _task->taskPlayerData->taskCurrentProgress,
                   _task->taskPlayerData->taskTotalProgress);
}

// The id is ignored: TaskView has already matched it to its task.
void RunningTaskView::UpdateProgress(TaskID, int current, int target) {
    if (ProgressBarView* bar = _progressBarView.Get()) bar->SetProgress(current, target);
}

}  // namespace game
