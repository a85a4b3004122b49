#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScriptDumps.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kPopup = "GameplayCanvas/TreasureHuntPopup";
constexpr const char* kDay = "2024-05-02T08:00:00Z";

/// The treasure hunt scripts through the real program on one level-14 save
/// with the shipped hunt: a start the day before (its set ends at midnight),
/// then the first start of the day, on the second set.
class TreasureHuntScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data / "save");
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        Value synced = {
            {"Currency",
             R"({"Coin":{"value":100},"Gem":{"value":40},"XP Level":{"value":14},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
    }

    static Value Json(const fs::path& file) { return script_dumps::Json(file); }
    Value Tree(const std::string& file) { return Json(data / file); }
    static bool Active(const Value& tree, const std::string& path) {
        return script_dumps::Active(tree, path);
    }
    static std::string Text(const Value& tree, const std::string& path) {
        return script_dumps::Text(tree, path);
    }
    int Wallet(const std::string& prefsFile, const std::string& id) {
        return script_dumps::Wallet(data / prefsFile, id);
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
    Value Progress(const std::string& prefsFile) {
        return engine::json::Parse(Json(data / prefsFile).value("TreasureHuntProgress", "{}"));
    }
    static std::string Card(int view, const std::string& part) {
        return std::string(kPopup) + "/Panel/Card" + std::to_string(view) + "/" + part;
    }

    engine::TempFolder data;
};

TEST_F(TreasureHuntScriptE2ETest, TheDaysCardsArePaidFreeByAdWithGemsAndInTheStoreTopCardFirst) {
    ScriptRun first = RunScript("treasure-hunt-first-start.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_FALSE(Active(Tree("hunt-first-tree.json"), kPopup));
    EXPECT_TRUE(Active(Tree("hunt-first-tree.json"),
                       "GameplayCanvas/HomePanel/DailyFeatureColumn/Content/TreasureHuntButton"));
    {
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        StoreDailyRewardClaimedOn(store, kDay);  // today's calendar already seen
    }

    ScriptRun run = RunScript("treasure-hunt.jsonl", data.Path(), 5, kDay);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"hunt-open.png", "hunt-moved.png", "hunt-ad.png", "hunt-gem.png",
                             "hunt-bought.png", "hunt-home.png", "hunt-again.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // The new day's first start opens the popup on the next set: three cards, the top one payable.
    EXPECT_EQ(Progress("hunt-free-prefs.json")["currentSetIndex"], 1);
    const Value open = Tree("hunt-open-tree.json");
    EXPECT_TRUE(Active(open, kPopup));
    for (int view = 1; view <= 3; ++view)
        EXPECT_TRUE(Active(open, std::string(kPopup) + "/Panel/Card" + std::to_string(view)));
    EXPECT_TRUE(Active(open, Card(1, "FreeButton")));
    EXPECT_FALSE(Active(open, Card(1, "FreeButton/Lock")));
    EXPECT_TRUE(Active(open, Card(2, "AdButton/Lock")));
    EXPECT_TRUE(Active(open, Card(1, "YellowBase")));
    EXPECT_TRUE(Active(open, Card(2, "PinkBase")));
    EXPECT_TRUE(Active(open, Card(3, "BlueBase")));
    EXPECT_EQ(Text(open, Card(1, "Reward1/Count")), "x25");

    // The free card, tapped twice, paid once; the others moved up and the fourth came in.
    EXPECT_EQ(Progress("hunt-free-prefs.json")["lastCollectedCardIndex"], 1);
    EXPECT_EQ(Wallet("hunt-free-prefs.json", "Coin"), 125);
    const Value moved = Tree("hunt-moved-tree.json");
    EXPECT_TRUE(Active(moved, Card(2, "YellowBase")));
    EXPECT_FALSE(Active(moved, Card(2, "AdButton/Lock")));
    EXPECT_TRUE(Active(moved, Card(3, "PinkBase")));
    EXPECT_TRUE(Active(moved, Card(1, "BlueBase")));
    EXPECT_TRUE(Active(moved, Card(1, "IAPButton")));

    EXPECT_EQ(Progress("hunt-ad-prefs.json")["lastCollectedCardIndex"], 2);
    EXPECT_EQ(Logged("TreasureHuntAdAttempted"), 1);
    EXPECT_EQ(Progress("hunt-gem-prefs.json")["lastCollectedCardIndex"], 3);
    EXPECT_EQ(Wallet("hunt-gem-prefs.json", "Gem"), 40 + 2 - 5);
    EXPECT_EQ(Progress("hunt-bought-prefs.json")["lastCollectedCardIndex"], 4);
    EXPECT_EQ(Wallet("hunt-bought-prefs.json", "Gem"), 40 + 2 - 5 + 150);
    EXPECT_EQ(Logged("TreasureHunt_Claimed"), 4);

    // Closed: the countdown ticks on the home button, which opens the popup again.
    const std::string timer = "GameplayCanvas/HomePanel/DailyFeatureColumn/Content/TreasureHuntButton/Timer";
    EXPECT_FALSE(Text(Tree("hunt-home-tree.json"), timer).empty());
    EXPECT_NE(Text(Tree("hunt-home-tree.json"), timer), Text(Tree("hunt-home-later-tree.json"), timer));
    EXPECT_TRUE(Active(Tree("hunt-again-tree.json"), kPopup));
}

}  // namespace
