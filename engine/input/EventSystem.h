#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerInputEvent.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class World;

/// Turns the pointer changes Input latched for the frame into handler calls.
/// One per app, on a persistent object; the first one enabled is current()
/// and the only one that works. It runs at the start of every frame, right
/// after Input latches and before any Update, so handlers and the polls of
/// that frame agree.
///
/// For each pointer change, in feed order:
/// - the pointer is raycast: every enabled raycaster's results sorted by
///   RaycastComesFirst; the first is what the pointer is over (enter and exit
///   go to the objects that gained and lost it, parents included);
/// - down: pointer-down bubbles from the hit up to the first object with a
///   down handler; that object (or, with none, the first with a click
///   handler) is the press target. The first object up from the hit with a
///   drag handler is the drag target and gets initialize-potential-drag. The
///   selection moves to the first object up from the hit with a select
///   handler (none when there is none);
/// - move: once the pointer is pixelDragThreshold pixels from where it went
///   down, the drag target gets begin-drag (a press target that is not the
///   drag target gets pointer-up then and loses the press), then drag on
///   this and every later move. A drag ends any chance of a click;
/// - up: pointer-up to the press target; click to it when the first object
///   up from what is under the pointer with a click handler is the press
///   target and no drag began; drop bubbles from what is under the pointer
///   when dragging; end-drag to the drag target.
///
/// Blocking falls out of the routing: a hit with no handler (a raycast-target
/// image over the board) takes the press, and nothing below it hears of it.
/// Disabling the system mid-gesture drops the gesture without more events.
class EventSystem final : public Behaviour {
public:
    int pixelDragThreshold = 10;     // pixels from the press before a drag begins
    float multiClickSeconds = 0.3f;  // a press this soon after one on the same target counts up clickCount

    static Weak<EventSystem> current();

    /// True when the primary pointer is over something a raycaster hit.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    /// Every enabled raycaster's results under eventData.position, first one on top.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// The sort rule: between results of different raycasters, higher
    /// sortOrderPriority, then higher renderOrderPriority; then higher
    /// sortingLayer, higher sortingOrder, higher depth (drawn later), smaller
    /// distance, and the raycaster's own order.
    static bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Deselect to the old object, select to the new one; nullptr clears.
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    /// The data of a pointer it tracks (pressed, or the primary one), or nullptr.
    const PointerEventData* PointerData(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Process();
    void ProcessEvent(const PointerInputEvent& event);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void DragMove(PointerEventData& data);
    void Scroll(Vector2 delta);
    void Raycast(PointerEventData& data);
    void UpdateHover(PointerEventData& data);
    void Forget(int pointerId);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;  // stable while handlers hold one
    // Dropped by OnDisable, which a handler may call while its data is in use;
    // freed at the start of the next frame's work.
    std::vector<std::unique_ptr<PointerEventData>> retired_;
    Weak<GameObject> selected_;
    bool selecting_ = false;
    std::vector<RaycastResult> results_;  // reused between raycasts
    World* world_ = nullptr;              // where its frame hook is; it dies with that world
    int systemToken_ = 0;
};

}  // namespace engine
