#include "engine/material/Graphics.h"

#include <gtest/gtest.h>

#include "engine/material/PostProcess.h"
#include "tests/support/EngineWorld.h"

using engine::Color32;
using engine::Graphics;
using engine::Material;
using engine::RenderTexture;

namespace {

// Black and white squares of `cell` pixels.
void FillCheckerboard(RenderTexture& texture, int cell) {
    engine::PixelImage& image = texture.Pixels();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            bool white = ((x / cell) + (y / cell)) % 2 == 0;
            image.At(x, y) = white ? Color32(255, 255, 255) : Color32(0, 0, 0);
        }
    }
}

// Mean squared difference of the red channel between horizontal neighbours.
double NeighbourVariance(const RenderTexture& texture) {
    const engine::PixelImage& image = texture.Pixels();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 1; x < image.width; ++x) {
            double d = image.At(x, y).r - image.At(x - 1, y).r;
            sum += d * d;
            ++count;
        }
    }
    return sum / count;
}

}  // namespace

TEST(GraphicsTest, PassZeroSmoothsACheckerboardWhileScalingDown) {
    RenderTexture source(64, 64);
    FillCheckerboard(source, 2);
    engine::MaterialPtr blur = Material::Create("Blur", "Hidden/Blur");
    blur->SetFloat("_BlurAmount", 2.0f);

    RenderTexture plain(32, 32);
    FillCheckerboard(plain, 1);  // what a plain half-size copy of 2-pixel cells looks like
    RenderTexture half(32, 32);
    Graphics::Blit(source, half, blur.get(), 0);
    EXPECT_LT(NeighbourVariance(half), NeighbourVariance(plain) / 20);
    EXPECT_NEAR(half.GetPixel(16, 16).r, 128, 20);  // the average grey

    blur->SetFloat("_BlurAmount", 0.0f);  // no amount: a plain scaled copy
    RenderTexture copy(64, 64);
    Graphics::Blit(source, copy, blur.get(), 0);
    EXPECT_EQ(copy.Pixels().pixels, source.Pixels().pixels);
}

TEST(GraphicsTest, PassOneCompositesTheBlurTextureThroughTheMask) {
    RenderTexture source(16, 8);
    source.Clear(engine::Color::Red());
    engine::SpritePtr blurred =
        engine::Sprite::FromPixels("blurred", 2, 2, std::vector<Color32>(4, Color32(0, 0, 255)));
    // Left half of the mask opaque, right half clear.
    std::vector<Color32> maskPixels = {Color32(0, 0, 0, 255), Color32(0, 0, 0, 0)};
    engine::SpritePtr mask = engine::Sprite::FromPixels("mask", 2, 1, maskPixels);
    engine::MaterialPtr blur = Material::Create("Blur", "Hidden/Blur");
    blur->SetTexture("_BlurTex", blurred);
    blur->SetTexture("_MaskTex", mask);

    RenderTexture out(16, 8);
    Graphics::Blit(source, out, blur.get(), 1);
    EXPECT_EQ(out.GetPixel(1, 4), Color32(0, 0, 255));   // masked in: the blur
    EXPECT_EQ(out.GetPixel(14, 4), Color32(255, 0, 0));  // masked out: the source

    blur->SetTexture("_MaskTex", nullptr);
    Graphics::Blit(source, out, blur.get(), 1);
    EXPECT_EQ(out.GetPixel(14, 4), Color32(0, 0, 255));  // no mask: blurred everywhere
}

TEST(GraphicsTest, TemporaryPoolReusesAReleasedTextureOfTheSameSize) {
    std::shared_ptr<RenderTexture> first = RenderTexture::GetTemporary(135, 240);
    RenderTexture* address = first.get();
    EXPECT_TRUE(first->IsCreated());
    RenderTexture::ReleaseTemporary(std::move(first));
    std::shared_ptr<RenderTexture> other = RenderTexture::GetTemporary(67, 120);
    EXPECT_NE(other.get(), address);
    std::shared_ptr<RenderTexture> again = RenderTexture::GetTemporary(135, 240);
    EXPECT_EQ(again.get(), address);
    std::shared_ptr<RenderTexture> second = RenderTexture::GetTemporary(135, 240);
    EXPECT_NE(second.get(), address);  // the pooled one is taken
    RenderTexture::ReleaseTemporary(again);
    RenderTexture::ReleaseTemporary(again);  // twice is once
    EXPECT_EQ(RenderTexture::PooledCount(), 1);
    RenderTexture::ReleaseTemporary(other);
    RenderTexture::ReleaseTemporary(second);
}

class PostProcessTest : public EngineWorldTest {};

TEST_F(PostProcessTest, OutputStaysWhenAHookSkipsAFrame) {
    bool blurThisFrame = true;
    int token = engine::PostProcess::Add(7, [&](RenderTexture& src, RenderTexture& dst) {
        if (!blurThisFrame) return;
        Graphics::Blit(src, dst);
    });
    RenderTexture frame(8, 8);
    frame.Clear(engine::Color::Green());
    EXPECT_FALSE(engine::PostProcess::Run(8, frame));  // another camera: nothing to do
    ASSERT_TRUE(engine::PostProcess::Run(7, frame));
    EXPECT_EQ(engine::PostProcess::Output(7).GetPixel(3, 3), Color32(0, 255, 0));

    blurThisFrame = false;
    frame.Clear(engine::Color::Blue());
    engine::PostProcess::Run(7, frame);
    EXPECT_EQ(engine::PostProcess::Output(7).GetPixel(3, 3), Color32(0, 255, 0));  // last output kept

    engine::PostProcess::Remove(token);
    EXPECT_FALSE(engine::PostProcess::HasHooks(7));
}

// The camera's picture is needed only when a hook may write or the kept output
// is not of the frame's size; a one-time blur between requests needs none.
TEST_F(PostProcessTest, TheCameraIsDrawnOnlyWhenAHookMayWrite) {
    bool requested = true;
    engine::PostProcess::Add(
        7, [&](RenderTexture& src, RenderTexture& dst) { Graphics::Blit(src, dst); },
        [&] { return requested; });
    EXPECT_TRUE(engine::PostProcess::NeedsSource(7, 8, 8));  // never run yet
    RenderTexture frame(8, 8);
    ASSERT_TRUE(engine::PostProcess::Run(7, frame));
    EXPECT_TRUE(engine::PostProcess::NeedsSource(7, 8, 8));
    requested = false;
    EXPECT_FALSE(engine::PostProcess::NeedsSource(7, 8, 8));
    EXPECT_TRUE(engine::PostProcess::NeedsSource(7, 16, 8));  // another size: the kept output is no use

    int always = engine::PostProcess::Add(7, [](RenderTexture&, RenderTexture&) {});
    EXPECT_TRUE(engine::PostProcess::NeedsSource(7, 8, 8));  // a hook that does not say may write
    engine::PostProcess::Remove(always);
    EXPECT_FALSE(engine::PostProcess::NeedsSource(7, 8, 8));
}
