#pragma once
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

/// A rectangle in pixels on the painter's surface: (x, y) is the top-left
/// corner, y grows downwards.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool IsEmpty() const { return w <= 0.0f || h <= 0.0f; }
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }

    /// The overlap of two rectangles; empty (w = h = 0) when they do not meet.
    static RectF Intersect(const RectF& a, const RectF& b) {
        float left = std::max(a.x, b.x);
        float top = std::max(a.y, b.y);
        float right = std::min(a.Right(), b.Right());
        float bottom = std::min(a.Bottom(), b.Bottom());
        if (right <= left || bottom <= top) return RectF{left, top, 0.0f, 0.0f};
        return RectF{left, top, right - left, bottom - top};
    }

    bool operator==(const RectF&) const = default;
};

}  // namespace engine
