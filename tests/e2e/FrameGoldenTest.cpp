#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/OffscreenPainter.h"
#include "engine/render/Sprite.h"
#include "tests/e2e/BoardRun.h"
#include "tests/e2e/KeptFrameCheck.h"

namespace {

// The frames the drawing must keep: made once from a known good build and
// compared pixel for pixel. Set BLOOMVALE_WRITE_GOLDEN=1 to write them anew
// after a change that is meant to alter what a frame shows.
std::filesystem::path Golden(const std::string& name) {
    return std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "tests/e2e/golden" / name;
}

/// Pixels that differ between two images of the same size; -1 when the sizes differ.
int DifferingPixels(const engine::Sprite& a, const engine::Sprite& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            engine::Color32 p = a.ReadPixel(x, y);
            engine::Color32 q = b.ReadPixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++differing;
        }
    }
    return differing;
}

class FrameGoldenTest : public BoardRun {
protected:
    void ExpectLikeGolden(const std::string& name) {
        std::filesystem::path shot = data / name;
        ASSERT_TRUE(harness->Screenshot(shot));
        if (std::getenv("BLOOMVALE_WRITE_GOLDEN") != nullptr) {
            std::filesystem::copy_file(shot, Golden(name), std::filesystem::copy_options::overwrite_existing);
            GTEST_SKIP() << "wrote " << Golden(name);
        }
        std::shared_ptr<const engine::Sprite> want = engine::Sprite::LoadPng(Golden(name).string(), name);
        std::shared_ptr<const engine::Sprite> got = engine::Sprite::LoadPng(shot.string(), name);
        ASSERT_NE(want, nullptr) << Golden(name);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(DifferingPixels(*want, *got), 0) << name << " differs from " << Golden(name);
    }
};

TEST_F(FrameGoldenTest, TheBoardWithItsStripAndASelectedSourceDrawsAsBefore) {
    harness->RunFrames(150);
    ASSERT_TRUE(harness
                    ->Run({R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})",
                           R"({"op":"frames","count":60})"})
                    .ok);
    ExpectLikeGolden("board.png");
}

TEST_F(FrameGoldenTest, TheStoragePopupOverTheBoardDrawsAsBefore) {
    harness->RunFrames(150);
    ASSERT_TRUE(harness
                    ->Run({R"({"op":"tap","path":"CoreGameplay/Canvas/StorageMiniView"})",
                           R"({"op":"frames","count":90})"})
                    .ok);
    ExpectLikeGolden("storage.png");
}

// A painter that keeps its last image repaints only what changed; played
// frame after frame through spawns, merges, effects and a popup, each of its
// frames must equal the same frame drawn whole.
TEST_F(FrameGoldenTest, KeptFramesOfAPlayedStretchEqualWholeFrames) {
    engine::OffscreenPainter kept(540, 960);
    engine::OffscreenPainter whole(540, 960);
    kept.SetKeepFrames(true);
    int compared = 0;
    int repaintedPart = 0;  // frames that repainted some but not all of the image
    auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            int differing = StepAndCompareKeptWithWhole(*harness, kept, whole);
            long long repainted = kept.LastRepaintPixels();
            if (repainted > 0 && repainted < 540 * 960) ++repaintedPart;
            ASSERT_EQ(differing, 0) << "frame " << compared;
            ++compared;
        }
    };
    harness->RunFrames(120);
    drawFrames(20);
    const char* steps[] = {
        R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})",
        R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})",
        R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})",
        R"({"op":"drag","from":"CoreGameplay/BoardParent/Board/Cell_1_3","to":"CoreGameplay/BoardParent/Board/Cell_1_2"})",
        R"({"op":"drag","from":"CoreGameplay/BoardParent/Board/Cell_0_0","to":"CoreGameplay/BoardParent/Board/Cell_0_1"})",
        R"({"op":"tap","path":"CoreGameplay/Canvas/StorageMiniView"})",
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(harness->Run({step}).ok);
        drawFrames(30);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(repaintedPart, 0);  // the kept path was taken, not only whole repaints
}

}  // namespace
