#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "tests/e2e/GameRun.h"

namespace {

struct Band {
    int top, bottom;  // screen rows, y down
};

// Pixels whose colour differs between two shots inside a band of rows.
int Differing(const engine::Sprite& a, const engine::Sprite& b, Band band) {
    int differing = 0;
    for (int y = band.top; y < band.bottom && y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            engine::Color32 p = a.ReadPixel(x, y);
            engine::Color32 q = b.ReadPixel(x, y);
            differing += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    return differing;
}

std::shared_ptr<const engine::Sprite> Load(const engine::TempFolder& data, const std::string& name) {
    return engine::Sprite::LoadPng((data.Path() / name).string(), name);
}

// Half a second apart, the boned figures have moved and the screen around them has not.
TEST(FiguresMoveE2ETest, FiguresMoveByTheirBonesBetweenTwoShotsAndNothingElseDoes) {
    engine::TempFolder data;
    ScriptRun run = RunScript("story-figures-move.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    struct Pair {
        const char* a;
        const char* b;
        Band moving;  // where the figures stand
        Band still;   // buttons and panels (the board's counters tick on their own)
    } pairs[] = {
        {"moves-home-a.png", "moves-home-b.png", {380, 740}, {0, 80}},      // the story character
        {"moves-board-a.png", "moves-board-b.png", {85, 180}, {800, 960}},  // the customers on the cards
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.a);
        std::shared_ptr<const engine::Sprite> a = Load(data, pair.a);
        std::shared_ptr<const engine::Sprite> b = Load(data, pair.b);
        ASSERT_TRUE(a && b);
        EXPECT_GT(Differing(*a, *b, pair.moving), 150);
        EXPECT_EQ(Differing(*a, *b, pair.still), 0);
    }
}

}  // namespace
