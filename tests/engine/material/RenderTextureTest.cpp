#include "engine/material/RenderTexture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Once made into a sprite, the pixels live in the sprite alone; reading them,
// writing over them and making the next sprite still see every pixel, and a
// sprite handed out before a write keeps the picture it showed.
TEST(RenderTextureTest, PixelsKeptInItsSpriteReadAndWriteAsBefore) {
    RenderTexture texture(3, 2);
    PixelImage& pixels = texture.Pixels();
    for (int i = 0; i < 6; ++i)
        pixels.pixels[i] =
            Color32(static_cast<std::uint8_t>(10 * i), 0, 200, static_cast<std::uint8_t>(40 * i));
    const std::vector<Color32> before = pixels.pixels;

    SpritePtr shown = texture.ToSprite();
    EXPECT_EQ(texture.ToSprite(), shown);  // the same until the next write
    EXPECT_EQ(texture.GetPixel(2, 1), before[5]);
    EXPECT_EQ(std::as_const(texture).Pixels().pixels, before);

    SpritePtr again = texture.ToSprite();
    texture.Pixels().At(0, 0) = Color32(1, 2, 3, 4);
    EXPECT_EQ(texture.GetPixel(0, 0), Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.GetPixel(1, 0), before[1]);
    EXPECT_EQ(again->ReadPixel(0, 0), before[0]);
    SpritePtr next = texture.ToSprite();
    EXPECT_NE(next, again);
    EXPECT_EQ(next->ReadPixel(0, 0), Color32(1, 2, 3, 4));
    EXPECT_EQ(next->ReadPixel(2, 1), before[5]);

    texture.Release();
    EXPECT_EQ(texture.GetPixel(2, 1), Color32(0, 0, 0, 0));
}

}  // namespace
}  // namespace engine
