#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// One change of a pointer, in the order it was fed, as the event system
/// reads it for the current frame (Input::pointerEvents).
struct PointerInputEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    int pointerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left, y up
};

}  // namespace engine
