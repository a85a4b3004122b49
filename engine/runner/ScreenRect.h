#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// A rectangle on the logical screen in pixels, as the game's input sees it:
/// (x, y) is the lower-left corner, y goes up. What the runner taps and what
/// the tree dump reports. A plain value.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace engine
