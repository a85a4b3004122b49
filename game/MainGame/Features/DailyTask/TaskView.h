#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Features/DailyTask/ClaimedTaskView.h"
#include "game/MainGame/Features/DailyTask/RunningTaskView.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskID.h"
#include "game/MainGame/Features/DailyTask/UnClaimTaskView.h"

namespace game {

class DailyTaskPopup;
class DailyTaskSet;
class Task;

// The story has a TaskView of its own (its task popup): the daily tasks' row lives apart.
namespace dailytask {

/// One row of the daily-task popup: the task's running, to-claim or claimed
/// look, exactly one shown for its state. It holds its set weakly: once the
/// day's set is rebuilt the popup makes new rows. Made by the popup from its
/// row template; destroyed when the popup rebuilds its rows.
class TaskView final : public engine::Behaviour {
public:
    engine::Weak<RunningTaskView> _runningTaskView;
    engine::Weak<UnClaimTaskView> _unClaimTaskView;
    engine::Weak<ClaimedTaskView> _claimedTaskView;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve colorAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Weak<engine::CanvasGroup> _cg;
    engine::Weak<engine::RectTransform> _rectTransform;
    engine::Weak<DailyTaskPopup> popup;  // the popup that made the row

    /// Shows task index of the set and follows it.
    void Init(std::shared_ptr<DailyTaskSet> set, int index);
    void SetView();
    void UpdateProgress(TaskID id, int current, int total);
    void OnClaim();
    BaseTaskView* GetTaskView(TaskState look) const;
    TaskState State() const;
    float RectHeight() const;

    /// One row, inactive, under parent: the three looks over one plate.
    static TaskView& Template(engine::GameObject& parent, float width, float height);

private:
    Task* CurrentTask() const;

    std::weak_ptr<DailyTaskSet> _set;
    int _index = -1;
    engine::Subscription progress_;
    engine::Subscription changed_;
};

}  // namespace dailytask
}  // namespace game
