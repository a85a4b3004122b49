#pragma once
#include "engine/render/Painter.h"
#include "engine/world/Camera.h"

namespace engine {

class SpriteRenderer;

/// Draws the world through every active, enabled camera, lowest depth first,
/// once per frame; the app or the harness calls it between the painter's
/// BeginFrame and EndFrame, before the canvases. Each camera clears its view
/// (unless its clear flags say not to), then draws the active, enabled
/// sprite renderers on layers in its culling mask and within its clip planes,
/// back to front: sorting layer, then sorting order, then the farther first,
/// then the earlier created. A SortingGroup sorts its renderers as one unit
/// with its own layer and order. Renderers shown inside a mask are clipped to
/// each mask's screen box they overlap; renderers hidden inside a mask are
/// left out only when a mask's box covers them whole, else drawn in full.
/// Skeletal figures (SkeletonAnimation) sort among them by their own layer
/// and order, or part by part when split by a SkeletonRenderSeparator.
/// A world figure copied under a canvas (a picture of the story character in
/// a dialogue) is the canvas's, and so are the sprite renderers below it:
/// the world leaves them out and the canvas draws them together.
/// Cameras with a target texture draw into it instead, before the screen.
/// A camera with post-process hooks (PostProcess, keyed by
/// Camera::postProcessKey) is drawn off screen, its hooks run, and its kept
/// output is what the screen shows.
/// Cameras marked drawOverCanvases are left out of Draw and drawn by
/// DrawOverCanvases, which the app or the harness calls between the canvases
/// below OverCanvasOrder and the others: a world hint can then point at a
/// button, under the screens that stand over the game.
/// No state of its own.
class WorldDrawer final {
public:
    /// width, height: the painter's target in pixels.
    static void Draw(Painter& painter, int width, int height);
    /// The cameras marked drawOverCanvases, lowest depth first, onto the screen.
    static void DrawOverCanvases(Painter& painter, int width, int height);
    /// Canvases of this sorting order and above draw over those cameras; by
    /// default none do. Program-wide, back to the default with the static resets.
    static void SetOverCanvasOrder(int order);
    static int OverCanvasOrder();
    /// One camera's view into a painter whose frame is open.
    static void DrawCamera(Painter& painter, const Camera& camera, int width, int height);
    /// A camera with post-process hooks: drawn off screen, run through its
    /// hooks (PostProcess::Run), and its kept output drawn into the painter.
    static void DrawThroughHooks(Painter& painter, const Camera& camera, int width, int height);
    /// A sprite renderer painted into dest as the world paints it, its
    /// material's look included; options.colour is replaced by the renderer's
    /// colour, and alpha fades it further (a canvas group above it).
    static void PaintRenderer(Painter& painter, const SpriteRenderer& renderer, const RectF& dest,
                              SpriteDrawOptions options, float alpha = 1.0f);
};

}  // namespace engine
