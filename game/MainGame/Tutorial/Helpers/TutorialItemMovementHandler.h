#pragma once
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Tutorial/TutorialEvent.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class BoardItemMover;
class Cell;

/// The tutorial's input overlay over the board: during a board step the
/// player's touches reach the board only through it. Presses and drags go
/// on to the board's mover; a drag that leaves the overlay drops the item
/// back where it started; a tap gives the selected source its second tap and
/// selects nothing new. On the stage; it takes the board's place on screen.
class TutorialItemMovementHandler final : public Manager<TutorialItemMovementHandler>,
                                          public TutorialPart,
                                          public engine::IPointerDownHandler,
                                          public engine::IPointerUpHandler,
                                          public engine::IBeginDragHandler,
                                          public engine::IDragHandler,
                                          public engine::IEndDragHandler {
public:
    TutorialEvent _onMouseDown, _onMouseUp, _onTap, _onEndDrag;  // wired once, by the stage's template
    engine::Weak<BoardItemMover> _boardItemMover;
    engine::Vector2 itemOldPosition;  // where the drag began, screen pixels
    bool isDragging = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    /// While a step lights only some cells (the merge's pair), a gesture that starts on another
    /// cell moves nothing and an item dropped outside them goes back to its cell.
    void LimitToCells(std::vector<engine::Weak<Cell>> cells);
    void ClearCellLimit() { allowedCells_.clear(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialItemMovementHandler>(*this);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsOverOverlay(engine::Vector2 screen) const;
    bool IsOverAllowedCell(engine::Vector2 screen) const;
    void FitToBoard();

    std::vector<engine::Weak<Cell>> allowedCells_;  // empty: the whole board
    float cellStep_ = 0.0f;                         // a cell's size on screen, from the last fit
    bool ignoring_ = false;                         // the gesture began outside the allowed cells
};

}  // namespace game
