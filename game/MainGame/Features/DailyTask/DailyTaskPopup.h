#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/MainGame/Features/DailyTask/TaskView.h"
#include "game/MainGame/UI/Widgets/ProgressBarView.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class DailyTaskSet;

/// The day's task list: one row per task, the set's progress toward its
/// gift, the countdown to the next set, and the gift's claim (which takes
/// taps only when every task is done and the gift is unpaid). Opened from
/// the board widget (rows done last, the top bar lifted over it without
/// input) or by the popup queue after the announcement. A view of the
/// gameplay registry; holds the set weakly and rebuilds its rows for each
/// set it is handed.
///
/// Objects of its template (stable paths for scripts), under DailyTaskPopup:
///   Panel/CloseButton, Panel/Timer, Panel/Gift, Panel/SetProgress/ProgressBar
///   Panel/SetRewardButton     the gift's claim
///   Panel/List/Content/TaskView   the rows, in their shown order
class DailyTaskPopup final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<engine::RectTransform> _taskViewParent;
    engine::Weak<engine::ScrollRect> _scrollRect;
    engine::Weak<engine::VerticalLayoutGroup> _verticalLayout;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    engine::Weak<engine::Image> giftboxImage;
    std::vector<std::string> _giftboxSprites;  // one per set index; set by the scene builder
    engine::Weak<ProgressBarView> _progressBarView;
    engine::Weak<engine::Button> _setRewardButton;
    engine::Weak<engine::Canvas> _canvas;
    std::vector<engine::Weak<dailytask::TaskView>> _taskViews;  // the rows in list order
    float rowWidth = 420.0f;
    float rowHeight = 92.0f;

    /// Remembers the set and rebuilds the rows.
    void SetView(std::shared_ptr<DailyTaskSet> set);
    bool Shows(const std::shared_ptr<DailyTaskSet>& set) const;
    /// From the board widget: rows re-arranged, top bar lifted, scrolled to the top.
    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnOpenResponseReceived() override;
    void OnBackClick() override { OnClickClose(); }
    void OnClickClose();
    void OnTimerEnd();
    void OnSetRewardClick();
    void SetTaskProgress();
    void SetClaimButtonInteraction(bool on);
    /// A claimed row slides out and goes to the end of the list.
    void ScrollTaskView(dailytask::TaskView& row);

    static DailyTaskPopup& Template(engine::GameObject& canvas, const std::string& title);

private:
    void ArrangeRows();
    void RestoreTopBar();
    void RefreshSetReward();
    engine::Routine TaskScaleAnimationRoutine(engine::Weak<dailytask::TaskView> row);

    std::weak_ptr<DailyTaskSet> _dailyTaskSet;
    engine::Subscription stateChanged_;
    bool topBarLifted_ = false;
};

}  // namespace game
