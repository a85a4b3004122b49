#pragma once

namespace engine {

class Canvas;
class Painter;

/// Draws every enabled sorting-root canvas of the current world through a
/// painter, lowest sorting order first, each in hierarchy order (later
/// siblings on top). Applies canvas-group alpha, RectMask2D and Mask as clip
/// rectangles, and a CutoutMask as its dim sheet minus the holes. Called by
/// whoever drives frames, between the painter's BeginFrame and EndFrame,
/// after the world has been drawn. Stateless.
class UiDrawer final {
public:
    static void DrawAll(Painter& painter);
    /// Only the canvases whose sorting order is in [fromOrder, toOrder).
    static void DrawSortingRange(Painter& painter, int fromOrder, int toOrder);
    static void DrawCanvas(Canvas& canvas, Painter& painter);
};

}  // namespace engine
