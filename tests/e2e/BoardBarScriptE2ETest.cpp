#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScriptDumps.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;
using script_dumps::Active;
using script_dumps::Json;
using script_dumps::Object;
using script_dumps::Text;

constexpr const char* kClock = "2024-05-01T08:00:00Z";
constexpr const char* kStrip = "CoreGameplay/Canvas/GameOrdersView";
constexpr const char* kGiftBox = "CoreGameplay/Canvas/CharacterGiftView/Box";
constexpr const char* kCoins = "TopBarCanvas/TopBar/Coin/Amount";

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    float Right() const { return x + width; }
};

Box RectOf(const Value& tree, const std::string& path) {
    const Value* item = Object(tree, path);
    if (item == nullptr || !item->contains("rect")) return {};
    const Value& rect = (*item)["rect"];
    return {rect["x"].get<float>(), rect["y"].get<float>(), rect["width"].get<float>(),
            rect["height"].get<float>()};
}

bool Fits(const Value& tree, const std::string& path) {
    const Value* item = Object(tree, path);
    return item != nullptr && item->contains("fits") && (*item)["fits"].get<bool>();
}

// "29m : 58s" as seconds.
int SecondsShown(const std::string& text) {
    int minutes = 0, seconds = 0;
    return std::sscanf(text.c_str(), "%dm : %ds", &minutes, &seconds) == 2 ? minutes * 60 + seconds : -1;
}

/// tests/scripts/board-bar.jsonl through the real program: a fresh board whose
/// wallet holds 12345 coins and two waiting gifts.
class BoardBarScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data.Path() / "save");
        engine::SqlitePreferenceStore store(data.Path() / "save" / "prefs.sqlite3");
        const Value wallet = {
            {"Currency", R"({"Coin":{"value":12345},"Gem":{"value":21},"XP Level":{"value":1},)"
                         R"("XP Point":{"value":0}})"},
            {"Gift", R"({"giftRewardList":["L3_Bud","L2_Sprout"]})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(wallet));
        StoreDailyRewardClaimedOn(store, kClock);
    }
    Value Tree(const char* file) const { return Json(data.Path() / file); }

    engine::TempFolder data;
};

TEST_F(BoardBarScriptE2ETest, TheBarsAndBandsOfTheBoardStayInPlaceThroughASaleAChestAndAServe) {
    ScriptRun run = RunScript("board-bar.jsonl", data.Path(), 5, kClock);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"bar-board.png", "bar-after-sale.png", "bar-chest.png", "bar-chest-ad.png",
                             "bar-gifts-placed.png", "bar-serving.png", "bar-served.png"})
        EXPECT_TRUE(fs::exists(data.Path() / shot)) << shot;

    // Five digits inside the coin counter; the gift box with its count, the strip ending before it.
    const Value board = Tree("bar-board.json");
    EXPECT_EQ(Text(board, kCoins), "12345");
    EXPECT_TRUE(Fits(board, kCoins));
    ASSERT_TRUE(Active(board, kGiftBox));
    EXPECT_EQ(Text(board, std::string(kGiftBox) + "/Badge/Count"), "2");
    EXPECT_TRUE(Active(board, std::string(kGiftBox) + "/Gift"));
    EXPECT_LE(RectOf(board, kStrip).Right(), RectOf(board, kGiftBox).x + 1.0f);

    // The tap right after a sale selects the next item: the coins fly without blocking it.
    EXPECT_EQ(Text(Tree("bar-after-sale.json"), "CoreGameplay/Canvas/InfoBar/Heading"),
              "Garden Basket (Lvl 1)");

    // The chest's long description stays in its box; the "i" is round, not stretched by the bar.
    const Value chest = Tree("bar-chest.json");
    EXPECT_TRUE(Fits(chest, "CoreGameplay/Canvas/InfoBar/Description"));
    const Box info = RectOf(chest, "CoreGameplay/Canvas/InfoBar/Info");
    EXPECT_GT(info.width, 10.0f);
    EXPECT_NEAR(info.width, info.height, 1.0f);

    // A watched ad cuts a quarter of the chest's half hour: the bar's countdown shows the cut at once.
    const int before =
        SecondsShown(Text(Tree("bar-chest-count.json"), "CoreGameplay/Canvas/InfoBar/Timer/Text"));
    const int after = SecondsShown(Text(Tree("bar-chest-ad.json"), "CoreGameplay/Canvas/InfoBar/Timer/Text"));
    ASSERT_GT(before, 0);
    EXPECT_LE(after, before - 400);

    // Both gifts placed: the box goes and the strip reaches the screen's right edge.
    const Value placed = Tree("bar-gifts-placed.json");
    EXPECT_FALSE(Active(placed, kGiftBox));
    EXPECT_GE(RectOf(placed, kStrip).Right(), 0.97f * 540.0f);

    // While the served items fly the card keeps its ready look and the board its Home button.
    const Value serving = Tree("bar-serving.json");
    EXPECT_FALSE(Active(serving, std::string(kStrip) + "/Cards/Order/Find"));
    EXPECT_TRUE(Active(serving, "CoreGameplay/BoardCanvas/GameplayView/BackButton"));
}

}  // namespace
