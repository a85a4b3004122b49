/*
 * Implements blits as a scaled copy into the destination followed, when a material is given, by
 * one in-place effect chosen by the pass number. The sprite and render-texture forms turn their
 * source into a PixelImage and meet in the first Blit. Each effect starts with ResampleInto, so
 * its later steps work on pixels of the destination's size.
 */
#include "engine/material/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/material/ImageFilters.h"
#include "engine/material/MaterialEffects.h"

namespace engine {

namespace {

// out becomes source at out's size; at the same size out's pixels are copied
// over, so that no second image of that size is made beside them.
void ResampleInto(const PixelImage& source, PixelImage& out) {
    if (!source.IsEmpty() && source.width == out.width && source.height == out.height) {
        out.pixels = source.pixels;
        return;
    }
    out = ImageFilters::Resample(source, out.width, out.height);
}

void BlurCopy(const PixelImage& source, PixelImage& out, const Material& material) {
    static const int kBlurAmount = Shader::PropertyToID("_BlurAmount");
    ResampleInto(source, out);
    float amount = material.GetFloat(kBlurAmount);
    if (amount <= 0.0f) return;
    // Any positive amount blurs by at least one pixel: 0.3 rounds to 0 and is raised to 1, while
    // 2.5 becomes 3.
    int radius = std::max(1, static_cast<int>(std::lround(amount)));
    ImageFilters::BoxBlur(out, radius, material.IsKeywordEnabled("KERNEL") ? 3 : 2);
}

void Composite(const PixelImage& source, PixelImage& out, const Material& material) {
    static const int kBlurTex = Shader::PropertyToID("_BlurTex");
    static const int kMaskTex = Shader::PropertyToID("_MaskTex");
    int width = out.width;
    int height = out.height;
    ResampleInto(source, out);
    SpritePtr blurSprite = material.GetTexture(kBlurTex);
    if (blurSprite == nullptr) return;
    PixelImage blur = ImageFilters::FromSprite(*blurSprite);
    SpritePtr maskSprite = material.GetTexture(kMaskTex);
    PixelImage mask = maskSprite != nullptr ? ImageFilters::FromSprite(*maskSprite) : PixelImage();
    for (int y = 0; y < height; ++y) {
        // Sampling at pixel centres in 0..1 lets the blur and mask images have any size: in a
        // width of 4, x = 1 gives u = 0.375.
        float v = (y + 0.5f) / height;
        for (int x = 0; x < width; ++x) {
            float u = (x + 0.5f) / width;
            float weight = mask.IsEmpty() ? 1.0f : ImageFilters::SampleBilinear(mask, u, v).a;
            if (weight <= 0.0f) continue;
            Color base = out.At(x, y);
            Color blurred = ImageFilters::SampleBilinear(blur, u, v);
            out.At(x, y) = Color32(Color::Lerp(base, blurred, weight));
        }
    }
}

void Recolour(const PixelImage& source, PixelImage& out, const Material& material) {
    ResampleInto(source, out);
    // Only the plan's tint and grey-scale are used here. Grey comes before the tint, or the tint's
    // own colour would be greyed away.
    MaterialDrawPlan plan = MaterialEffects::Apply(&material, nullptr, {});
    if (plan.grayscale) ImageFilters::Greyscale(out);
    if (plan.tint == Color::White()) return;
    for (Color32& p : out.pixels)
        p = Color32(static_cast<Color>(p) * plan.tint);
}

}  // namespace

void Graphics::Blit(const PixelImage& source, RenderTexture& dest, const Material* material, int pass) {
    PixelImage& out = dest.Pixels();
    if (material == nullptr) {
        ResampleInto(source, out);
    } else if (pass == 0) {
        BlurCopy(source, out, *material);
    } else if (pass == 1) {
        Composite(source, out, *material);
    } else {
        Recolour(source, out, *material);
    }
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& dest, const Material* material, int pass) {
    if (&source == &dest) {
        // Without the copy, the passes would be overwriting the very pixels they hold as their
        // const source.
        PixelImage copy = source.Pixels();
        Blit(copy, dest, material, pass);
        return;
    }
    Blit(source.Pixels(), dest, material, pass);
}

void Graphics::Blit(const Sprite& source, RenderTexture& dest, const Material* material, int pass) {
    Blit(ImageFilters::FromSprite(source), dest, material, pass);
}

}  // namespace engine
