#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// An image in memory as straight-alpha RGBA bytes, rows top first: what
/// render textures hold and what the effect filters work on. A plain value.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height

    PixelImage() = default;
    PixelImage(int w, int h, Color32 fill = Color32(0, 0, 0, 0))
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
