#pragma once
#include <string>
#include <vector>

#include "engine/render/SdlPainter.h"

namespace engine {

/// Draws into memory with no display at all: screenshots of the headless
/// game, render textures, and tests that look at pixels. A BeginFrame of
/// another size resizes the image. Reading is valid after EndFrame.
/// Kept (SetKeepFrames), it records each frame's draws and at EndFrame
/// repaints only the rectangles where they differ from the last frame's, over
/// the last image: the same pixels as drawing the whole frame, for what
/// changed.
class OffscreenPainter final : public SdlPainter {
public:
    OffscreenPainter(int width, int height);

    bool SavePng(const std::string& path) const;  // false, with a logged error, when it cannot write
    Color32 ReadPixel(int x, int y) const;        // transparent outside the image
    std::vector<Color32> ReadPixels() const;      // rows, top row first
    SpritePtr Snapshot(std::string name, const SpriteInfo& info = {}) const;  // the image as a sprite

    /// Keeps the image between frames and repaints only what changed; off by
    /// default. Switching it on or off repaints the next frame whole.
    void SetKeepFrames(bool keep);
    bool KeepsFrames() const;
    /// Pixels the last kept frame repainted (0 when nothing changed).
    long long LastRepaintPixels() const;

protected:
    void OnBeginFrame(int width, int height, const Color& clearColour) override;
};

}  // namespace engine
