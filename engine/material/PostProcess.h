#pragma once
#include <functional>
#include <memory>

#include "engine/material/RenderTexture.h"

namespace engine {

/// Effects run on a camera's finished frame (a blur behind the board). A
/// camera is named by an int key its owner chooses. The drawer that renders
/// the camera into a texture calls Run; each hook reads src and writes dst.
/// A hook that writes nothing leaves dst as it was: the output texture of a
/// camera is kept between frames, so the last written result stays on show.
/// Hooks belong to the current World and are dropped with it.
class PostProcess final {
public:
    using Hook = std::function<void(RenderTexture& src, RenderTexture& dst)>;
    /// Whether the hook will write its output this frame; a hook without one
    /// may write on any frame.
    using Writes = std::function<bool()>;

    /// Appends a hook to the camera's list; the token removes it.
    static int Add(int cameraKey, Hook hook, Writes writes = {});
    static void Remove(int token);
    static bool HasHooks(int cameraKey);
    /// Whether this frame needs the camera's picture: some hook may write, or
    /// the kept output was never written at this size. When not, the kept
    /// output is what the camera shows and the camera need not be drawn.
    static bool NeedsSource(int cameraKey, int width, int height);

    /// Runs the camera's hooks in order over source, the last one writing the
    /// camera's output texture (sized like source); hooks before it write
    /// temporaries that start as copies of what they read. False, touching
    /// nothing, when the camera has no hooks: draw the source itself.
    static bool Run(int cameraKey, RenderTexture& source);
    /// The camera's kept output texture (made on first use, 1x1 until Run).
    static RenderTexture& Output(int cameraKey);
};

}  // namespace engine
