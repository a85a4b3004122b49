#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector.h"
#include "engine/world/LayerMask.h"

namespace engine {
class Collider2D;
}

namespace game {

class BaseItem;
class IDraggable;

/// The board's input surface: a press casts a ray from the board camera at
/// the items and covers; a release on the same object is a tap that selects
/// the item, or uses it when it is already selected. A drag lifts the item
/// onto the drag layer, glows over an equal item under the finger, and on
/// release hands the cell under the finger to the drop rules, or stores the
/// item over the mini storage, or sends it back. On a collider behind the
/// board that only the board's event raycaster sees; lives with the board.
class BoardItemMover final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    /// The board's mover while one lives; the bubbles and tutorials reach it here.
    static BoardItemMover* Current() { return current_.Get(); }

    engine::LayerMask dragStartLayerMask;              // items and covers; set by the builder
    engine::LayerMask dragEndLayerMask;                // cells and the mini storage; set by the builder
    float _distance = 100.0f;                          // length of the pick ray, world units
    engine::Weak<engine::GameObject> parentTransform;  // the drag layer; made at wake when unset

    /// Remembers the masks as set and clears the selection.
    void Initialize();
    void ResetMask();
    void SetDragLayer(engine::LayerMask startDragLayer, engine::LayerMask endDragLayer);
    void ResetSelectedItem();
    /// The dragged item goes back to where it came from and is selected.
    void ForceDropOnStartPosition();
    void ResetParent();
    /// The item being dragged, or none.
    BaseItem* GetIDraggable() const { return _draggableItem.Get(); }
    /// Where the merge marker shows, or none while it is off.
    BaseItem* MergeGlowTarget() const { return glowTarget_.Get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HoldItemForDrag();
    void OnItemDrop(engine::Collider2D& collider);
    void OnStorageDrop(bool stored);
    engine::GameObject* Cast(engine::Vector2 screen, engine::LayerMask mask) const;
    void StopGlow();  // hides the merge marker

    static inline engine::Weak<BoardItemMover> current_;
    engine::Weak<engine::GameObject> _selectedItemTransform;  // what the last press hit
    engine::Weak<BaseItem> _draggableItem;                    // the lifted item
    engine::Weak<BaseItem> glowTarget_;                       // the valid merge target under the dragged item
    engine::LayerMask _defaultStartDragMask;
    engine::LayerMask _defaultEndDragMask;
};

}  // namespace game
