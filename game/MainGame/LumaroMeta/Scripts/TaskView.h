#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViewSlot.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The story's task popup, opened by the home's task button and on the way
/// back from the board. The story's tasks are not in the game yet, so the
/// popup only says so and closes; it stands over the home rather than
/// replacing it. Opens through the popup queue; the back key closes it. A
/// view of GameplayUIManager; lives as long as its object.
class TaskView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<TaskViewSlot> taskViewSlot;  // the card of an ordinary task; may be empty
    engine::Weak<TaskViewSlot> activeSlot;    // the card shown now; none while no task is offered

    static constexpr const char* kTitle = "Story tasks";
    static constexpr const char* kComingSoon = "New story tasks are on their way.";

    void OnOpenResponseReceived() override;  // the queue's turn: opens
    void OnBackClick() override;             // click sound, then closes

    TaskViewSlot* GetTaskSlot() const { return activeSlot.Get(); }
    /// The go button of the ordinary task card, or none.
    engine::GameObject* TaskButtonTransform() const;

    /// Builds the popup, inactive, under the canvas object.
    static TaskView& Template(engine::GameObject& canvas);
};

}  // namespace game
