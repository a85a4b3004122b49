#pragma once
#include <string>

#include "engine/material/PixelImage.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The pixel work behind blurred, grey and shining draws: resampling, a box
/// blur that approaches a Gaussian, grey-scale and silhouettes. Pure functions.
class ImageFilters final {
public:
    static PixelImage FromSprite(const Sprite& sprite);
    static SpritePtr ToSprite(const PixelImage& image, std::string name, const SpriteInfo& info = {});

    /// To a new size: each pixel averages the source area it covers when
    /// shrinking, bilinear when growing. Alpha-weighted, so transparent
    /// pixels do not darken their neighbours.
    static PixelImage Resample(const PixelImage& source, int width, int height);
    /// Box blur of the given radius in pixels, run `iterations` times in
    /// both directions (three runs look Gaussian). Radius 0 leaves it alone.
    static void BoxBlur(PixelImage& image, int radius, int iterations = 2);
    /// Straight colour at normalised (u, v), (0,0) = top-left, clamped at the edges.
    static Color SampleBilinear(const PixelImage& image, float u, float v);
    static void Greyscale(PixelImage& image);
    /// The image's shape in one colour: every pixel becomes colour with the source's alpha.
    static PixelImage Silhouette(const PixelImage& source, Color32 colour);
};

}  // namespace engine
