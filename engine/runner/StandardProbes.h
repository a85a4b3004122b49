#pragma once
#include <string>

#include "engine/math/Vector.h"
#include "engine/runner/ObjectProbe.h"

namespace engine {

class Harness;
class Painter;
class Text;

/// What the runner knows of the engine's own drawables: a probe that places
/// canvas objects by their RectTransform's screen rect (cut by the RectMask2D
/// and Mask above them) and reads the text a Text shows, a probe that places
/// world objects by their sprite renderer's (else their collider's) bounds as
/// the main camera sees them, a probe that names the skeletal figure on an
/// object with the animations it plays, and the two drawers of a frame (world first,
/// then the canvases, with the world cameras drawn over canvases among them). Stateless; every Harness
/// installs them when it is made.
class StandardProbes final {
public:
    static constexpr int kWorldDrawOrder = 0;
    static constexpr int kCanvasDrawOrder = 100;

    static void Install(Harness& harness);

    static void ProbeCanvas(GameObject& object, ObjectView& view);
    /// Whether a text's layout in a rect of this size shows all of `shown`
    /// (its visible text): no line dropped, nothing past the edges, no word
    /// broken across lines.
    static bool TextFits(const Text& text, const std::string& shown, Vector2 size);
    static void ProbeWorld(GameObject& object, ObjectView& view);
    static void ProbeFigure(GameObject& object, ObjectView& view);
    static void DrawWorld(Painter& painter);
    static void DrawCanvases(Painter& painter);
};

}  // namespace engine
