#pragma once
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/TaskButtonHolder.h"
#include "game/MainGame/UI/Loading/CircularLoadingBar.h"

namespace game {

/// Edit mode's way in: a press held on the story scene under the home fills
/// a ring for inputMaxWaitCount frames, then the home panel and the top bar
/// step aside, the active environment's edit buttons show and the edit strip
/// offers to leave again. A release before then only hides the ring; a press
/// while in edit mode is ignored. On the touch surface behind the home's
/// buttons; the environment handler hands it the holder of the environment
/// it shows.
class EditButtonsController final : public engine::Behaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
public:
    static constexpr int inputMaxWaitCount = 80;

    engine::Weak<CircularLoadingBar> _circularLoadingBar;
    engine::Weak<TaskButtonHolder> _taskButtonHolder;  // may be empty
    std::optional<engine::RoutineHandle> _inputWaitRoutine;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void HideTaskEditButtons();
    void ShowTaskEditButtons();
    void AssignTaskButtonHolder(TaskButtonHolder* holder) { _taskButtonHolder = holder; }
    void SetEditButtonView();  // enters edit mode
    void ResetHomeView();      // leaves it
    bool IsInEditMode() const;

    /// Builds the touch surface, with its ring, filling the home panel behind its buttons.
    static EditButtonsController& Template(engine::GameObject& homePanel);

    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<EditButtonsController>(*this);
        copy->_inputWaitRoutine.reset();
        return copy;
    }

private:
    engine::Routine WaitForHold();
    void PlaceRing(const engine::PointerEventData& eventData);
};

}  // namespace game
