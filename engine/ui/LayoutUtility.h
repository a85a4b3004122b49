#pragma once

namespace engine {

class RectTransform;

/// Reads the sizes the layout elements on one object report, the highest
/// priority with an opinion winning (for equal priorities, the largest).
/// Axis 0 is horizontal, 1 vertical. Preferred is never below min.
class LayoutUtility final {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// True when an enabled element on the object asks to be left out.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
