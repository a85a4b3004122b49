/*
 * Draws small scenes and compares the pixels read back with colours worked out by hand. Each test
 * follows the same order: BeginFrame sets the size and clear colour, the draws follow, EndFrame
 * closes the frame, and only then are pixels read, saved or copied into a sprite. The scenes cover
 * transforms, fills, clips, sliced borders and resizing. The last test uses the painter that
 * records its calls, checking its list and its log instead of pixels.
 */
#include "engine/render/OffscreenPainter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/NullPainter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 20x20 sprite: red top-left quarter, the rest green; handy for telling rotations and flips apart.
SpritePtr QuarterSprite() {
    std::vector<Color32> pixels(400, Color32{0, 255, 0, 255});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            pixels[y * 20 + x] = {255, 0, 0, 255};
    }
    return Sprite::FromPixels("Quarter", 20, 20, pixels);
}

// Compares each channel on its own, alpha included, so one channel that is too far off fails the
// whole match.
bool Near(Color32 p, Color32 q, int tolerance = 8) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
}

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kGrey{40, 40, 40, 255};

TEST(OffscreenPainterTest, SavesAPngOfTheFrameWithSpritesAndText) {
    OffscreenPainter painter(120, 80);
    painter.BeginFrame(120, 80, Color(kGrey));
    painter.DrawSprite(*Sprite::Placeholder("Items/L1_Flower", 64, 64), {4, 8, 64, 64});
    painter.DrawText("Hello <b>world</b>", {70, 10, 50, 60}, TextStyle{14.0f, Color::White()});
    painter.EndFrame();

    // The process id keeps test runs going on at the same time from overwriting each other's
    // picture.
    fs::path file = fs::temp_directory_path() / ("bloomvale-frame-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(painter.SavePng(file.string()));
    SpritePtr reloaded = Sprite::LoadPng(file.string(), "frame");
    // Removed before the size checks, since a failing ASSERT returns at once and would leave the
    // file behind.
    fs::remove(file);
    ASSERT_EQ(reloaded->Width(), 120);
    ASSERT_EQ(reloaded->Height(), 80);
    std::set<std::uint32_t> textColours;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            Color32 p = reloaded->ReadPixel(x, y);
            std::uint32_t key = p.r << 24 | p.g << 16 | p.b << 8 | p.a;
            colours.insert(key);
            // The text box starts at x 70 and the sprite ends at x 67, so no sprite pixel is
            // counted here.
            if (x >= 70) textColours.insert(key);
        }
    }
    EXPECT_GT(colours.size(), 10u);
    EXPECT_GT(textColours.size(), 3u);  // the text column has glyph pixels, not just the clear colour
    // Row 79 lies below both the sprite (to row 71) and the text box (to row 69), so this corner
    // keeps the clear colour.
    EXPECT_EQ(reloaded->ReadPixel(119, 79), kGrey);
}

TEST(OffscreenPainterTest, DrawsTransformedSpritesWhereExpected) {
    SpritePtr quarter = QuarterSprite();
    OffscreenPainter painter(200, 100);
    painter.BeginFrame(200, 100, Color(kGrey));
    // Drawn at twice its size, the 10-pixel red quarter covers x and y 0 to 19.
    painter.DrawSprite(*quarter, {0, 0, 40, 40});  // plain: red top-left
    SpriteDrawOptions flipped;
    flipped.flipX = true;
    painter.DrawSprite(*quarter, {50, 0, 40, 40}, flipped);  // red top-right
    SpriteDrawOptions turned;
    turned.rotationDegrees = 90;  // clockwise: red goes top-right
    painter.DrawSprite(*quarter, {100, 0, 40, 40}, turned);
    SpriteDrawOptions half;
    // Half of the 40-pixel width, counted from the left: x 150 to 169 is painted, and the sample
    // at x 185 stays grey.
    half.fill = {FillType::Horizontal, 0.5f, FillOrigin::Left, true};
    // Half alpha over the grey 40 gives 255 * 0.5 + 40 * 0.5 = 147.5, about 148, for a full
    // channel and 20 for an empty one.
    half.colour = {1, 1, 1, 0.5f};
    painter.DrawSprite(*quarter, {150, 0, 40, 40}, half);
    SpriteDrawOptions radial;
    radial.fill = {FillType::Radial360, 0.5f, FillOrigin::Top, true};  // the right half
    // Here the sample (30, 60) falls on source pixel (15, 5), in the green part; (10, 60) is in
    // the unfilled half.
    painter.DrawSprite(*quarter, {0, 50, 40, 40}, radial);
    painter.PushClip({50, 50, 20, 40});
    painter.PushClip({60, 50, 40, 40});  // nested: only x 60..70 remains
    painter.FillRect({50, 50, 50, 40}, Color(kRed));
    painter.PopClip();
    painter.PopClip();
    painter.EndFrame();

    struct Case {
        int x, y;
        Color32 colour;
    } cases[] = {
        {5, 5, kRed},
        {35, 5, kGreen},
        {5, 35, kGreen},  // plain
        {85, 5, kRed},
        {55, 5, kGreen},  // flipped
        {135, 5, kRed},
        {105, 5, kGreen},
        {105, 35, kGreen},  // rotated
        {155, 5, {148, 20, 20, 255}},
        {155, 35, {20, 148, 20, 255}},
        {185, 20, kGrey},  // half filled, half alpha
        {30, 60, kGreen},
        {10, 60, kGrey},  // radial right half
        {65, 70, kRed},
        {55, 70, kGrey},
        {80, 70, kGrey},  // nested clip
    };
    // The samples lie at least 5 pixels from the edges of their shape or clip, so blending along
    // an edge does not affect them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Color32 p = painter.ReadPixel(c.x, c.y);
        EXPECT_TRUE(Near(p, c.colour, 12))
            << int(p.r) << " " << int(p.g) << " " << int(p.b) << " " << int(p.a);
    }
}

TEST(OffscreenPainterTest, SlicedSpriteKeepsItsCorners) {
    // 12x12: a 4-pixel red frame round a green middle.
    std::vector<Color32> pixels(144, kRed);
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x)
            pixels[y * 12 + x] = kGreen;
    }
    SpriteInfo info;
    // The border matches the red frame, so the 4x4 middle alone stretches both ways, to 92x52. A
    // plain stretch would make the top border 20 pixels thick and turn (50, 6) red.
    info.border = {4, 4, 4, 4};
    SpritePtr frame = Sprite::FromPixels("Frame", 12, 12, pixels, info);
    OffscreenPainter painter(100, 60);
    painter.BeginFrame(100, 60, Color::Clear());
    SpriteDrawOptions sliced;
    sliced.mode = SpriteDrawMode::Sliced;
    painter.DrawSprite(*frame, {0, 0, 100, 60}, sliced);
    painter.EndFrame();
    EXPECT_EQ(painter.ReadPixel(2, 2), kRed);
    EXPECT_EQ(painter.ReadPixel(50, 2), kRed);    // the top border stays 4 pixels thick
    EXPECT_EQ(painter.ReadPixel(50, 6), kGreen);  // the middle stretches
    EXPECT_EQ(painter.ReadPixel(97, 57), kRed);
}

// A rim round a see-through middle (a glow) leaves the middle exactly as it
// was, however it is tinted; a middle with one faint pixel is still drawn.
TEST(OffscreenPainterTest, ASlicedRimLeavesItsClearMiddleUntouchedAndDrawsAFaintOne) {
    struct Case {
        const char* what;
        std::uint8_t middleAlpha;  // of one pixel in the middle; 0: the middle is wholly clear
    } cases[] = {{"a clear middle", 0}, {"a middle with one faint pixel", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Color32> pixels(144, kRed);
        for (int y = 4; y < 8; ++y) {
            for (int x = 4; x < 8; ++x)
                pixels[y * 12 + x] = {255, 255, 255, 0};
        }
        // Pixel (5, 5) is one of the 16 in the middle. The others are white with zero alpha, so
        // they would show up if their alpha were ignored.
        pixels[5 * 12 + 5].a = c.middleAlpha;
        SpriteInfo info;
        info.border = {4, 4, 4, 4};
        SpritePtr rim = Sprite::FromPixels("Rim", 12, 12, pixels, info);
        OffscreenPainter painter(100, 60);
        painter.BeginFrame(100, 60, Color(0.2f, 0.4f, 0.6f, 1.0f));
        SpriteDrawOptions sliced;
        sliced.mode = SpriteDrawMode::Sliced;
        // With this tint the faint pixel has an alpha of 3/255 * 0.5. It moves red from 51 towards
        // 255 by about 204 * 0.006 = 1.2 steps, so the background has to be compared exactly, not
        // with Near.
        sliced.colour = Color(1.0f, 0.8f, 0.3f, 0.5f);
        painter.DrawSprite(*rim, {0, 0, 100, 60}, sliced);
        painter.EndFrame();
        // The frame's clear colour in bytes: 0.2, 0.4 and 0.6 times 255.
        const Color32 background{51, 102, 153, 255};
        int touched = 0;
        // The rim stays 4 pixels thick on each side, which leaves x 4 to 95 and y 4 to 55 as the
        // stretched middle.
        for (int y = 4; y < 56; ++y) {
            for (int x = 4; x < 96; ++x)
                touched += painter.ReadPixel(x, y) == background ? 0 : 1;
        }
        EXPECT_NE(painter.ReadPixel(2, 2), background);  // the rim shows
        if (c.middleAlpha == 0) {
            EXPECT_EQ(touched, 0);
        } else {
            EXPECT_GT(touched, 0);
        }
    }
}

TEST(OffscreenPainterTest, ResizesAndSnapshots) {
    OffscreenPainter painter(10, 10);
    // A frame size other than the constructor's resizes the image; (29, 19) below is the last
    // pixel of the new size.
    painter.BeginFrame(30, 20, Color(kGreen));
    painter.EndFrame();
    SpritePtr shot = painter.Snapshot("Shot");
    EXPECT_EQ(shot->Width(), 30);
    EXPECT_EQ(shot->Height(), 20);
    EXPECT_EQ(shot->ReadPixel(29, 19), kGreen);
}

TEST(NullPainterTest, RecordsTheFramesDrawCalls) {
    NullPainter painter;
    painter.BeginFrame(540, 960, Color::Black());
    painter.FillRect({0, 0, 10, 10}, Color::White());
    painter.DrawSprite(*Sprite::Placeholder("Icons/Coin", 8, 8), {1, 2, 3, 4});
    painter.DrawText("<b>Level</b> 3", {0, 0, 200, 40}, TextStyle{});
    painter.EndFrame();
    // The fill, the sprite and the text count; beginning and ending the frame do not.
    EXPECT_EQ(painter.Calls().size(), 3u);
    // The text is matched as shown, without its tags.
    EXPECT_TRUE(painter.DrewText("Level 3"));
    EXPECT_TRUE(painter.DrewSprite("Icons/Coin"));
    EXPECT_EQ(painter.frames, 1);

    LogCapture log;
    painter.BeginFrame(540, 960, Color::Black());
    painter.PushClip({0, 0, 1, 1});
    // Ends the frame with one clip still pushed, which must be logged as an error. The list is
    // empty because the new frame dropped the old calls and a clip is not a recorded draw.
    painter.EndFrame();
    EXPECT_TRUE(painter.Calls().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clips still pushed"));
}

}  // namespace
}  // namespace engine
