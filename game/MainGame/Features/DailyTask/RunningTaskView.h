#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/Features/DailyTask/BaseTaskView.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskID.h"
#include "game/MainGame/UI/Widgets/ProgressBarView.h"

namespace game {

/// A running task's look of its row: the common parts and its progress bar.
class RunningTaskView final : public BaseTaskView {
public:
    engine::Weak<ProgressBarView> _progressBarView;

    void SetView() override;  // the bar at the task's progress
    void UpdateProgress(TaskID id, int current, int target);
};

}  // namespace game
