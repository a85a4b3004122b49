#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/OffscreenPainter.h"

namespace engine {
namespace {

// A 24x24 sprite of soft diagonal bands: scaling and turning it gives many blended shades.
SpritePtr Bands(const std::string& name, std::uint8_t alpha) {
    std::vector<Color32> pixels(24 * 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            pixels[y * 24 + x] = {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10),
                                  static_cast<std::uint8_t>((x + y) * 5), alpha};
        }
    }
    return Sprite::FromPixels(name, 24, 24, pixels);
}

// One frame's draws, given the frame number.
using Scene = std::function<void(Painter&, int)>;

// Draws every frame into a painter that keeps frames and one that does not;
// the two must agree on every pixel of every frame.
void ExpectKeptFramesMatch(const Scene& scene, int frames, int width = 160, int height = 120) {
    OffscreenPainter kept(width, height);
    OffscreenPainter whole(width, height);
    kept.SetKeepFrames(true);
    for (int frame = 0; frame < frames; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (OffscreenPainter* painter : {&kept, &whole}) {
            painter->BeginFrame(width, height, Color(0.1f, 0.1f, 0.2f, 1.0f));
            scene(*painter, frame);
            painter->EndFrame();
        }
        std::vector<Color32> a = kept.ReadPixels();
        std::vector<Color32> b = whole.ReadPixels();
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) ++differing;
        }
        ASSERT_EQ(differing, 0);
    }
}

// Plays frames of a scene into a painter that keeps frames; the pixels its last frame repainted.
long long RepaintedByLastOf(const Scene& scene, int frames, int width, int height) {
    OffscreenPainter painter(width, height);
    painter.SetKeepFrames(true);
    for (int frame = 0; frame < frames; ++frame) {
        painter.BeginFrame(width, height, Color::Black());
        scene(painter, frame);
        painter.EndFrame();
    }
    return painter.LastRepaintPixels();
}

TEST(KeptFramesTest, RepaintedFramesMatchWholeFramesPixelForPixel) {
    SpritePtr solid = Bands("Solid", 255);
    SpritePtr glass = Bands("Glass", 140);
    struct Case {
        const char* what;
        Scene scene;
    } cases[] = {
        {"a sprite moving over a scaled background",
         [&](Painter& p, int f) {
             p.DrawSprite(*solid, {0, 0, 160, 120});
             p.DrawSprite(*glass, {static_cast<float>(10 + 3 * f), 30.5f, 24, 24});
         }},
        {"a turning, flipped and scaled sprite",
         [&](Painter& p, int f) {
             p.DrawSprite(*solid, {0, 0, 160, 120});
             SpriteDrawOptions turn;
             turn.rotationDegrees = 7.0f * f;
             turn.flipX = f % 2 == 0;
             p.DrawSprite(*glass, {50, 30, 40.0f + f, 30}, turn);
             p.DrawSprite(*glass, {100, 60, 24, 24});
         }},
        {"two overlapping sprites swapping order, one fading",
         [&](Painter& p, int f) {
             SpriteDrawOptions fade;
             fade.colour = Color::White().WithAlpha(1.0f - 0.1f * (f % 5));
             const SpritePtr& first = f % 3 == 0 ? solid : glass;
             const SpritePtr& second = f % 3 == 0 ? glass : solid;
             p.DrawSprite(*first, {40, 40, 48, 48}, fade);
             p.DrawSprite(*second, {60, 50, 48, 48});
         }},
        {"clips that move, cut a scaled draw and come and go",
         [&](Painter& p, int f) {
             p.FillRect({0, 0, 160, 120}, Color(0.3f, 0.2f, 0.1f, 1.0f));
             if (f % 4 != 3) {
                 p.PushClip({static_cast<float>(20 + f), 20, 60, 50});
                 p.DrawSprite(*glass, {10, 10, 90, 70});
                 p.PopClip();
             }
             p.FillRect({120, 10, 30, 30}, Color(1.0f, 1.0f, 1.0f, 0.1f * (f % 6)));
         }},
        {"a radial fill growing and a clear in the middle of the frame",
         [&](Painter& p, int f) {
             p.DrawSprite(*solid, {0, 0, 80, 120});
             SpriteDrawOptions fill;
             fill.fill.type = FillType::Radial360;
             fill.fill.amount = 0.1f * (f % 10);
             p.DrawSprite(*glass, {30, 30, 50, 50}, fill);
             p.PushClip({90, 0, 70, 60});
             p.Clear(f % 2 ? Color::Black() : Color(0.0f, 0.5f, 0.0f, 1.0f));
             p.PopClip();
             p.DrawText(f % 3 ? "12:0" + std::to_string(f % 10) : "Ready", {95, 70, 60, 30},
                        TextStyle{14.0f, Color::White()});
         }},
        {"a small sprite moving over a turned and a cut scaled draw",
         [&](Painter& p, int f) {
             SpriteDrawOptions turn;
             turn.rotationDegrees = 33.0f;
             p.DrawSprite(*solid, {10, 10, 70, 90}, turn);
             p.PushClip({90, 5, 60, 100});
             p.DrawSprite(*solid, {85.3f, 0, 77, 113});
             p.PopClip();
             p.DrawSprite(*glass, {static_cast<float>(5 + 11 * f), 47, 9, 9});
         }},
        {"an opaque clear before any draw, changing colour",
         [&](Painter& p, int f) {
             p.Clear(f % 4 < 2 ? Color::Black() : Color(0.5f, 0.5f, 0.5f, 1.0f));
             p.DrawSprite(*glass, {60, 40, 24, 24});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectKeptFramesMatch(c.scene, 12);
    }
}

TEST(KeptFramesTest, AnUnchangedFrameRepaintsNothingAndAChangeOnlyItsRectangle) {
    SpritePtr solid = Bands("Solid", 255);
    OffscreenPainter painter(160, 120);
    painter.SetKeepFrames(true);
    auto frame = [&](float x) {
        painter.BeginFrame(160, 120, Color::Black());
        painter.DrawSprite(*solid, {0, 0, 160, 120});
        painter.DrawSprite(*solid, {x, 10, 24, 24});
        painter.EndFrame();
    };
    frame(10);
    EXPECT_EQ(painter.LastRepaintPixels(), 160 * 120);  // the first frame has nothing to keep
    frame(10);
    EXPECT_EQ(painter.LastRepaintPixels(), 0);
    frame(12);
    EXPECT_GT(painter.LastRepaintPixels(), 0);
    EXPECT_LE(painter.LastRepaintPixels(), 50 * 40);  // the old and the new place, merged
}

// A background larger than the image (a room scrolled part way) is cut to what
// shows before it is scaled: what shows is the very part of the whole scaled
// picture, and a small change beside it repaints only its own rectangle.
TEST(KeptFramesTest, APictureReachingPastTheEdgeIsCutExactlyAndRepaintsOnlyWhatChanged) {
    SpritePtr solid = Bands("Solid", 255);
    const RectF room{-70, -50, 300, 220};  // 160 x 120 shows, offset into a 300 x 220 scale
    OffscreenPainter wide(300, 220);
    wide.BeginFrame(300, 220, Color::Black());
    wide.DrawSprite(*solid, {0, 0, 300, 220});
    wide.EndFrame();
    OffscreenPainter painter(160, 120);
    painter.SetKeepFrames(true);
    auto frame = [&](float x) {
        painter.BeginFrame(160, 120, Color::Black());
        painter.DrawSprite(*solid, room);
        painter.FillRect({x, 10, 8, 8}, Color(1, 1, 1, 0.5f));
        painter.EndFrame();
    };
    frame(100);
    int differing = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 100; ++x) {
            Color32 a = painter.ReadPixel(x, y);
            Color32 b = wide.ReadPixel(x + 70, y + 50);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    frame(104);
    EXPECT_GT(painter.LastRepaintPixels(), 0);
    EXPECT_LE(painter.LastRepaintPixels(), 40 * 40);

    ExpectKeptFramesMatch(
        [&](Painter& p, int f) {
            p.DrawSprite(*solid, {-70.0f + 5 * f, -50, 300, 220});  // sliding past the edges
            p.PushClip({20, 20, 100, 60});
            p.DrawSprite(*solid, {0, 0, 160, 120});  // cut by a clip
            p.PopClip();
        },
        6);
}

// A one-pixel sprite stretched far past the image (a tint) paints like a fill
// of its colour, without building the stretched image.
TEST(KeptFramesTest, AStretchedPixelTintsLikeAFill) {
    SpritePtr white = Sprite::FromPixels("White", 1, 1, {Color32(255, 255, 255, 255)});
    OffscreenPainter tinted(64, 48);
    OffscreenPainter filled(64, 48);
    SpriteDrawOptions tint;
    tint.colour = Color(0.1f, 0.0f, 0.2f, 0.45f);
    for (OffscreenPainter* painter : {&tinted, &filled}) {
        painter->BeginFrame(64, 48, Color(0.8f, 0.4f, 0.2f, 1.0f));
        if (painter == &tinted) {
            painter->DrawSprite(*white, {-1900, -1900, 3840, 3840}, tint);
        } else {
            painter->FillRect({0, 0, 64, 48}, tint.colour);
        }
        painter->EndFrame();
    }
    EXPECT_EQ(tinted.ReadPixels(), filled.ReadPixels());
}

// A highlight swept over a scaled picture, drawn as one-pixel strips of it
// each under its own clip: hundreds of draws change every frame, yet they all
// lie on the picture, so only the picture's rectangle is repainted.
TEST(KeptFramesTest, ManyStripsSweptOverAPictureRepaintOnlyThePicture) {
    SpritePtr solid = Bands("Solid", 255);
    SpritePtr glass = Bands("Glass", 140);
    const RectF picture{100, 60, 120, 100};
    Scene sweep = [&](Painter& p, int f) {
        p.DrawSprite(*solid, {0, 0, 320, 240});
        p.DrawSprite(*glass, picture);
        for (int layer = 0; layer < 2; ++layer) {
            for (int row = 0; row < 100; ++row) {
                float x = picture.x + static_cast<float>(7 * f + row / 2 - 10 * layer);
                p.PushClip(RectF::Intersect({x, picture.y + static_cast<float>(row), 16, 1}, picture));
                p.DrawSprite(*glass, picture);
                p.PopClip();
            }
        }
    };
    ExpectKeptFramesMatch(sweep, 8, 320, 240);
    long long repainted = RepaintedByLastOf(sweep, 3, 320, 240);
    EXPECT_GT(repainted, 0);
    EXPECT_LE(repainted, 120 * 100);
}

// Hundreds of small changes spread over the whole image cannot be merged into
// a few rectangles: the frame is repainted whole, and still matches.
TEST(KeptFramesTest, ChangesScatteredOverTheImageRepaintItWhole) {
    SpritePtr glass = Bands("Glass", 140);
    Scene scatter = [&](Painter& p, int f) {
        for (int y = 0; y < 240; y += 12) {
            for (int x = 0; x < 320; x += 12)
                p.DrawSprite(*glass, {static_cast<float>(x + f % 2), static_cast<float>(y), 3, 3});
        }
    };
    ExpectKeptFramesMatch(scatter, 4, 320, 240);
    EXPECT_EQ(RepaintedByLastOf(scatter, 2, 320, 240), 320 * 240);
}

}  // namespace
}  // namespace engine
