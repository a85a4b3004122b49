#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector.h"

namespace engine {

/// Everything about one pointer that its handlers are told: where it is,
/// where it went down, what it pressed, drags and is over. The event system
/// keeps one per pointer for as long as the pointer is tracked and passes it
/// to every handler by reference. A handler may change it and pass the same
/// data on to another handler (ExecuteEvents::Execute, or a direct call);
/// keep a copy, not the reference, past the call.
class PointerEventData final {
public:
    int pointerId = 0;
    int button = 0;                 // 0: the primary button (touch, left mouse)
    Vector2 position;               // screen pixels, origin bottom-left, y up
    Vector2 delta;                  // moved since the last event of this pointer
    Vector2 pressPosition;          // where it went down
    Vector2 scrollDelta;            // wheel, for scroll events
    int clickCount = 0;             // 1 for a single click, 2 for a quick second, ...
    float clickTime = 0.0f;         // unscaled time of the last press
    bool dragging = false;          // a drag began and has not ended
    bool eligibleForClick = false;  // pressed and no drag began since
    bool useDragThreshold = true;   // a potential-drag handler may clear it to drag at once

    Weak<GameObject> pointerPress;          // took the pointer-down (or the click handler under it)
    Weak<GameObject> rawPointerPress;       // the object hit at the press, handler or not
    Weak<GameObject> lastPress;             // the press target of the previous gesture
    Weak<GameObject> pointerDrag;           // first object up from the press hit with a drag handler
    Weak<GameObject> pointerEnter;          // what the pointer is over now
    std::vector<Weak<GameObject>> hovered;  // pointerEnter and its parents up to the root

    RaycastResult pointerCurrentRaycast;  // the first hit at the last event
    RaycastResult pointerPressRaycast;    // the first hit at the press

    bool used() const { return used_; }
    void Use() { used_ = true; }  // a handler says it has dealt with the event
    void Reset() { used_ = false; }

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }

private:
    bool used_ = false;
};

}  // namespace engine
