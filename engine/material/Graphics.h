#pragma once
#include "engine/material/Material.h"
#include "engine/material/RenderTexture.h"

namespace engine {

/// Copies between render textures, optionally through a material pass, as
/// post effects do. With no material the source is scaled into the
/// destination. With a material:
///  - pass 0 blurs while copying: the source is scaled to the destination's
///    size and box-blurred with a radius of "_BlurAmount" destination pixels
///    (twice; three times when the "KERNEL" keyword is on); an amount of 0
///    copies unchanged. Chains of these at a half, a quarter, an eighth and
///    a sixteenth of the screen give the wide soft blur of a background.
///  - pass 1 composites: "_BlurTex" (any size, stretched) over the source,
///    weighted by the alpha of "_MaskTex" (everywhere when there is none);
///    without "_BlurTex" it is a plain copy.
///  - any other pass applies the material's tint and grey-scale per pixel.
/// Main thread only.
class Graphics final {
public:
    static void Blit(const RenderTexture& source, RenderTexture& dest, const Material* material = nullptr,
                     int pass = -1);
    /// The same with a sprite as the source (a snapshot, a loaded image).
    static void Blit(const Sprite& source, RenderTexture& dest, const Material* material = nullptr,
                     int pass = -1);
    static void Blit(const PixelImage& source, RenderTexture& dest, const Material* material = nullptr,
                     int pass = -1);
};

}  // namespace engine
