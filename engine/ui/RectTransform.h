#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

class ICanvasCamera;

/// The rectangle of a canvas object, placed against its parent's rectangle by
/// anchors (normalised corners in the parent), a pivot (normalised point of
/// its own rect) and a size delta. The object's Transform stays the source of
/// position, rotation and scale: the anchored position is read from and
/// written to transform().localPosition, so world-position queries and tweens
/// on the transform just work. Changing a rect keeps every child's anchored
/// position, as the children's anchors move with it. One per canvas object,
/// added by whoever builds the object; lives as long as it.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    /// Lower-left corner relative to the lower-left anchor; upper-right likewise.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);  // the anchored position stays, the rect moves
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetAnchoredPosition3D(Vector3 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    /// Both anchors on one point of the parent, with this size: a "point" rect.
    void SetPointAnchors(Vector2 anchor, Vector2 size);
    /// Anchors on the parent's corners, so the rect fills it less the insets.
    void SetStretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});

    /// The rect in local space: (-pivot * size, size).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    /// Sets the size along an axis, keeping anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, at inset from it, with this size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The rect's corners on screen (through the canvas camera), as a bounding rect.
    Rect ScreenRect() const;

    RectTransform* parentRect() const;  // the parent's RectTransform, if any
    /// The camera the canvas of this rect is seen through, or none for overlay.
    const ICanvasCamera* CanvasCamera() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

private:
    /// Position of the anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    /// Applies a geometry change keeping the anchored positions of this rect
    /// and all rects below it.
    void Reshape(const std::function<void()>& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

/// Conversions between screen points and rect spaces.
class RectTransformUtility final {
public:
    /// The screen point as a point of rect's local plane; false when the ray
    /// through it misses the plane. A null camera means screen = world pixels.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const ICanvasCamera* camera, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const ICanvasCamera* camera, Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const ICanvasCamera* camera);
    static Vector2 WorldToScreenPoint(const ICanvasCamera* camera, Vector3 world);
};

}  // namespace engine
