#include "engine/render/Sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/OffscreenPainter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A picture whose every pixel differs from its neighbours, written as a PNG:
// a wrong or shifted decode shows at once.
std::string GradientPng(int width, int height) {
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(Color32(static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3),
                                     static_cast<std::uint8_t>((x + y) % 256),
                                     static_cast<std::uint8_t>(128 + x % 128)));
    }
    SpritePtr picture = Sprite::FromPixels("Gradient", width, height, pixels);
    OffscreenPainter painter(width, height);
    painter.BeginFrame(width, height, Color::Clear());
    painter.DrawSprite(*picture, RectF{0, 0, static_cast<float>(width), static_cast<float>(height)});
    painter.EndFrame();
    fs::path file = fs::temp_directory_path() / ("bloomvale-sprite-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(painter.SavePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    return bytes;
}

std::vector<Color32> PixelsOf(const Sprite& sprite) {
    std::vector<Color32> pixels;
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x)
            pixels.push_back(sprite.ReadPixel(x, y));
    }
    return pixels;
}

// The sprite drawn scaled, turned and unscaled by a fresh painter, as the frame shows it.
std::vector<Color32> Drawn(const Sprite& sprite) {
    OffscreenPainter painter(160, 120);
    painter.BeginFrame(160, 120, Color(0.2f, 0.3f, 0.4f, 1.0f));
    painter.DrawSprite(sprite,
                       RectF{0, 0, static_cast<float>(sprite.Width()), static_cast<float>(sprite.Height())});
    painter.DrawSprite(sprite, RectF{60, 10, 90, 70});
    SpriteDrawOptions turned;
    turned.rotationDegrees = 30.0f;
    painter.DrawSprite(sprite, RectF{20, 60, 50, 40}, turned);
    painter.EndFrame();
    return painter.ReadPixels();
}

// A big picture decoded from PNG bytes (a file's or a pack's) lets its pixels
// go once a painter holds its own copy, and makes them again, the same, for the
// next painter or reader; a small one keeps them, since each of its draws may read it.
TEST(SpriteTest, ADrawnPictureLetsItsPixelsGoAndMakesThemAgainTheSame) {
    struct Case {
        const char* what;
        int width, height;
        bool fromFile;
        bool letsGo;
    } cases[] = {
        {"a big file picture", 120, 90, true, true},
        {"a big pack picture", 120, 90, false, true},
        {"a small file picture", 24, 24, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string png = GradientPng(c.width, c.height);
        SpritePtr reference = Sprite::DecodePng(png, "Reference");
        ASSERT_NE(reference, nullptr);
        const std::vector<Color32> pixels = PixelsOf(*reference);
        const std::vector<Color32> frame = Drawn(*Sprite::FromPixels("Copy", c.width, c.height, pixels));

        SpritePtr sprite;
        fs::path file =
            fs::temp_directory_path() / ("bloomvale-sprite-case-" + std::to_string(getpid()) + ".png");
        if (c.fromFile) {
            std::ofstream(file, std::ios::binary) << png;
            sprite = Sprite::LoadPngWhenDrawn(file.string(), "Picture");
        } else {
            sprite = Sprite::DecodePng(png, "Picture");
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(Drawn(*sprite), frame);
        EXPECT_EQ(sprite->HoldsPixels(), !c.letsGo);
        // Drawn again by another painter and read pixel by pixel after letting go.
        EXPECT_EQ(Drawn(*sprite), frame);
        EXPECT_EQ(PixelsOf(*sprite), pixels);
        EXPECT_TRUE(sprite->HoldsPixels());
        fs::remove(file);
    }
}

// A painter that still holds its copy draws it frame after frame without
// decoding the picture again.
TEST(SpriteTest, AKeptTextureNeedsNoPixelsForLaterFrames) {
    SpritePtr sprite = Sprite::DecodePng(GradientPng(100, 100), "Picture");
    ASSERT_NE(sprite, nullptr);
    OffscreenPainter painter(100, 100);
    std::vector<Color32> first;
    for (int frame = 0; frame < 3; ++frame) {
        painter.BeginFrame(100, 100, Color::Black());
        painter.DrawSprite(*sprite, RectF{0, 0, 100, 100});
        painter.EndFrame();
        EXPECT_FALSE(sprite->HoldsPixels()) << "frame " << frame;
        if (frame == 0) first = painter.ReadPixels();
        EXPECT_EQ(painter.ReadPixels(), first);
    }
}

}  // namespace
}  // namespace engine
