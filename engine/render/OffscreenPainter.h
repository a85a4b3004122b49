#pragma once
#include <string>
#include <vector>

#include "engine/render/SdlPainter.h"

namespace engine {

/// Draws into memory with no display at all: screenshots of the headless
/// game, render textures, and tests that look at pixels. A BeginFrame of
/// another size resizes the image. Reading is valid after EndFrame.
class OffscreenPainter final : public SdlPainter {
public:
    OffscreenPainter(int width, int height);

    bool SavePng(const std::string& path) const;  // false, with a logged error, when it cannot write
    Color32 ReadPixel(int x, int y) const;        // transparent outside the image
    std::vector<Color32> ReadPixels() const;      // rows, top row first
    SpritePtr Snapshot(std::string name, const SpriteInfo& info = {}) const;  // the image as a sprite

protected:
    void OnBeginFrame(int width, int height, const Color& clearColour) override;
};

}  // namespace engine
