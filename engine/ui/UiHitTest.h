#pragma once
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class Graphic;

/// Which graphics a screen point hits, as pure logic. Walks one canvas in
/// drawing order (nested canvases that override sorting are left to their
/// own pass) and returns the hits front to back: later siblings first.
/// Skipped: inactive objects, disabled graphics, graphics that are no raycast
/// target, subtrees under a canvas group that does not block raycasts,
/// points outside an enclosing RectMask2D or Mask, and the holes of a cut-out.
class UiHitTest final {
public:
    static std::vector<Graphic*> Raycast(Canvas& canvas, Vector2 screen);
    /// Every sorting root canvas of the current world, highest order first;
    /// for equal orders the later one in the scene is on top.
    static std::vector<Canvas*> CanvasesFrontToBack();
    /// Hits over every canvas, front to back.
    static std::vector<Graphic*> RaycastAll(Vector2 screen);
};

}  // namespace engine
