#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerInputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

/// The player's pointers, keys and typed text, as polls that hold still for
/// a whole frame. The app (or the headless runner, or a test) feeds raw
/// changes between frames with the Feed functions; at the start of each frame
/// of the current World what was fed is latched, so "went down this frame" is
/// true during exactly one frame's updates.
///
/// Screen positions are pixels with the origin at the bottom-left corner and
/// y going up; the app flips the window's y before feeding.
///
/// Pointers: a touch finger or the mouse (the app feeds the left button as a
/// pointer, usually id 0). The primary pointer is the one that went down while
/// no other was held; the mouse-button polls (button 0) follow it. With
/// multi-touch off, a pointer that goes down while another is held is ignored
/// until it is released: it makes no touch and no pointer event.
///
/// Keys go by name, compared without regard to case: "Escape" (the device's
/// back key), "Return", "Backspace", "A", ... A Backspace press also adds
/// '\b' and a Return press '\n' to inputString, for input fields.
///
/// State is program-wide; it is cleared when the World it latched for is
/// destroyed, and by ResetAll.
class Input final {
public:
    // ---- polls (latched at the start of the frame) ----
    static bool GetMouseButtonDown(int button);  // the primary pointer went down this frame (button 0)
    static bool GetMouseButton(int button);      // the primary pointer is held
    static bool GetMouseButtonUp(int button);    // the primary pointer was released this frame
    static Vector3 mousePosition();              // the primary pointer's last position, z = 0
    static Vector2 mouseScrollDelta();           // wheel this frame, + up

    static int touchCount();           // pressed pointers that count, plus those released this frame
    static Touch GetTouch(int index);  // in press order; out of range: logged, an empty touch

    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static bool BackPressed() { return GetKeyDown("Escape"); }  // the back key went down this frame
    static const std::string& inputString();                    // UTF-8 typed this frame

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);  // on at start; applies to the next press

    /// Id of the primary pointer, or -1 before any pointer was fed.
    static int primaryPointerId();
    /// The pointer changes of this frame, in feed order, only pointers that count.
    static const std::vector<PointerInputEvent>& pointerEvents();

    // ---- feeding (between frames) ----
    /// A pointer's state: a press, a move, or a release, told apart by what
    /// was fed for it before.
    static void FeedPointer(int pointerId, float x, float y, bool down);
    static void FeedPointerMove(int pointerId, float x, float y);
    static void FeedKey(std::string_view key, bool down);
    static void FeedText(std::string_view utf8);
    static void FeedScroll(float x, float y);

    /// Hooks the frame latch into the current World when it is not yet.
    /// The Feed functions and the event system call it.
    static void Hook();
    /// Drops everything fed and latched; multi-touch back on.
    static void ResetAll();
};

}  // namespace engine
