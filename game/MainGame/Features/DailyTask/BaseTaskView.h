#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Task;

/// One look of a daily-task row (running, to claim, claimed): the task's
/// icon and title and its reward. The row hands it its task and shows one
/// look at a time; the task belongs to the day's set, which outlives the
/// row's use of it (the popup rebuilds its rows with each new set). On a
/// child of the row.
class BaseTaskView : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::Text> _rewardAmount;
    engine::Weak<engine::Image> _taskIcon;
    engine::Weak<engine::Text> _taskDescription;

    void SetData(Task* task);
    engine::GameObject* GetRewardImageTransform() const;
    /// Fills the common parts; a reward item that the board has replaced takes its new id.
    virtual void SetView();

protected:
    Task* _task = nullptr;  // the row's task; set by SetData
};

}  // namespace game
