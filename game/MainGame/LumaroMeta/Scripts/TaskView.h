#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViewSlot.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSegmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSegmentData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The story's task popup: the current task of the player's own scenario on
/// its card (an ordinary task, the reveal or the next episode) with a go
/// button that pays it, over a bar of the scenario's progress; a coming-soon
/// card when nothing can be paid. Opened by the home's task button, on the
/// way back from the board and after a task has played. Opens through the
/// popup queue and stands over the home; the back key closes it. A view of
/// GameplayUIManager.
class TaskView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<TaskViewSlot> taskViewSlot;      // the card of an ordinary task
    engine::Weak<TaskViewSlot> comingSoonSlot;    // nothing to pay
    engine::Weak<TaskViewSlot> revealSlot;        // the reveal task
    engine::Weak<TaskViewSlot> nextLumaroSlot;    // the task that opens the next scenario
    engine::Weak<TaskViewSlot> activeSlot;        // the card shown now; none before the first filling
    engine::Weak<TaskSegmentBar> taskSegmentBar;  // the scenario's progress

    static constexpr const char* kTitle = "Story tasks";
    static constexpr const char* kComingSoon = "New story tasks are on their way.";

    void OnOpenResponseReceived() override;  // opens, fills, highlights XP and coins, hides the home
    /// Fills the popup from the player's offered tasks.
    void SetView();
    /// Once hidden, the shown card's go button takes taps again and the card goes off.
    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override;  // closes, then the wallet strip's highlights go and the home shows
    /// Keeps the loaded scenario's segments for the progress bar.
    void InitializeSegments(const std::vector<TaskSegmentData>& segments);

    /// The card shown now; none while the coming-soon card shows, which has no task to wait for.
    TaskViewSlot* GetTaskSlot() const { return activeSlot == comingSoonSlot ? nullptr : activeSlot.Get(); }
    /// The go button of the ordinary task card, or none.
    engine::GameObject* TaskButtonTransform() const;

    /// Builds the popup, inactive, under the canvas object.
    static TaskView& Template(engine::GameObject& canvas);

private:
    void Activate(const engine::Weak<TaskViewSlot>& slot);
};

}  // namespace game
