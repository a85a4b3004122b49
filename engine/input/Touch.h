#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One pressed pointer as seen by Input::GetTouch during one frame. A plain
/// value, rebuilt every frame; a touch released this frame is still listed,
/// with phase Ended.
struct Touch {
    int fingerId = -1;      // the pointer id the app fed
    Vector2 position;       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;  // moved since the previous frame, pixels
    TouchPhase phase = TouchPhase::Stationary;
};

}  // namespace engine
