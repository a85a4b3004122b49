#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

struct Band {
    int top, bottom;               // screen rows, y down
    int left = 0, right = 100000;  // screen columns
};

// Pixels whose colour differs between two shots inside a band of rows.
int Differing(const engine::Sprite& a, const engine::Sprite& b, Band band) {
    int differing = 0;
    for (int y = band.top; y < band.bottom && y < a.Height(); ++y)
        for (int x = band.left; x < band.right && x < a.Width(); ++x) {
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
    screen_checks::ExpectNoStandInShots(data.Path());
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

    // The served customer walks off its card by its bones and is gone from its corner half a
    // second later; the next order's customer walks onto its new card and stands there.
    const Band corner{87, 178, 108, 166};  // the first card's customer
    for (const auto& [a, b, tree, clip] :
         {std::tuple{"moves-out-walk.png", "moves-out-leave.png", "moves-out-walk.json", "Baker: Out"},
          std::tuple{"moves-next-in.png", "moves-next-idle.png", "moves-next-in.json", "Baker: In"}}) {
        SCOPED_TRACE(a);
        std::shared_ptr<const engine::Sprite> first = Load(data, a);
        std::shared_ptr<const engine::Sprite> second = Load(data, b);
        ASSERT_TRUE(first && second);
        EXPECT_GT(Differing(*first, *second, corner), 300);
        bool playing = false;
        const engine::json::Value dump =
            engine::json::Parse(engine::Files::ReadAll(data.Path() / tree).value_or("{}"));
        for (const engine::json::Value& object : dump["objects"])
            playing = playing || (object.contains("figure") && object["figure"] == clip);
        EXPECT_TRUE(playing) << clip;
    }
}

}  // namespace
