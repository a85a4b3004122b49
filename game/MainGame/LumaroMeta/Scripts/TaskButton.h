#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

class TaskDataSO;
class ViewportFloaterItem;

/// The small edit button a done task leaves in its environment: it shows
/// the task's control sprite at the task's place, and a tap on it (in edit
/// mode) reopens the task's choices, where the player may change the look or
/// cancel. One tap on one button at a time. Made by the task handler from its
/// template and destroyed when the scenario unloads; its floater part keeps it
/// inside the view while the room is scrolled.
class TaskButton final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Weak<engine::SpriteRenderer> taskImageSpriteRenderer;  // set by the template
    std::shared_ptr<TaskDataSO> taskData;
    static inline bool isClick = false;        // a tap on some edit button is being handled
    static constexpr int kSortingOrder = 100;  // over the room's items and the character

    /// Keeps the task and shows its control sprite, turned half round when flipped;
    /// its tap area and floater extent take the picture's size.
    void SetData(std::shared_ptr<TaskDataSO> task);
    /// Moves to the task's place in its environment, at depth 0.
    void Reposition();
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override { OnTaskButtonClick(); }
    void OnTaskButtonClick();
    /// The choices closed (applied or cancelled): the world and the home come back.
    void OnTaskComplete();
    /// The part the viewport floater moves; none when the template has none.
    ViewportFloaterItem* FloaterItem();

    /// A button with its sprite renderer, tap area and floater part, ready to be given a task.
    static engine::Template Template();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TaskButton>(*this); }
};

}  // namespace game
