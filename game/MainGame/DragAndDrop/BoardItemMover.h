#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/world/LayerMask.h"

namespace game {

/// The board's input surface: a press casts a ray from the board camera at
/// the items and covers; a release on the same object is a tap that selects
/// the item, or uses it when it is already selected. Dragging items is not
/// part of it yet. On a collider behind the board that only the board's
/// event raycaster sees; lives with the board.
class BoardItemMover final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    engine::LayerMask dragStartLayerMask;  // items and covers; set by the builder
    engine::LayerMask dragEndLayerMask;    // cells; set by the builder
    float _distance = 100.0f;              // length of the pick ray, world units

    /// Remembers the masks as set and clears the selection.
    void Initialize();
    void ResetMask();
    void SetDragLayer(engine::LayerMask startDragLayer, engine::LayerMask endDragLayer);
    void ResetSelectedItem() { _selectedItemTransform.Reset(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Weak<engine::GameObject> _selectedItemTransform;  // what the last press hit
    engine::LayerMask _defaultStartDragMask;
    engine::LayerMask _defaultEndDragMask;
};

}  // namespace game
