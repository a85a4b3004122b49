#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector.h"

namespace game {

class BaseItem;
class Cell;
class MainStorageSlotView;

/// The input surface of the main storage view's slot list: a tap on a slot
/// takes its item to the board; a drag lifts the item out of its slot and
/// drops it on another slot (stored there), on an empty board cell (placed
/// there) or anywhere else (back to the slot it came from). Lives on the
/// view's slot list, with the board.
class MainStorageViewItemMover final : public engine::Behaviour,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler,
                                       public engine::IBeginDragHandler,
                                       public engine::IDragHandler,
                                       public engine::IEndDragHandler {
public:
    engine::Weak<engine::GameObject> parentTransform;  // the drag layer in the world; the board's when unset
    float _distance = 100.0f;                          // length of the pick ray at the drop, world units

    /// The item being dragged, or none.
    BaseItem* GetIDraggable() const { return _draggableItem.Get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MainStorageViewItemMover>(*this);
    }

private:
    void HoldItemForDrag();
    void OnItemDrop(engine::Vector2 screen);
    void ResetParent();
    engine::GameObject* DragLayer() const;
    static MainStorageSlotView* SlotAt(engine::Vector2 screen);
    Cell* CellAt(engine::Vector2 screen) const;

    engine::Weak<MainStorageSlotView> _selectedSlot;  // what the last press hit
    engine::Weak<BaseItem> _draggableItem;
};

}  // namespace game
