#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kBar = "CoreGameplay/Canvas/InfoBar/";

/// The shipped game: each resting source of the starting board shows its
/// countdown and its skip (and, where its kind has one, its ad) on the info
/// bar, and the skip ends the rest for its price.
class RestingSourceE2ETest : public GameRun {
protected:
    void Tap(const std::string& path) {
        engine::ScriptResult result = harness->Run({R"({"op":"tap","path":")" + path + R"("})"});
        ASSERT_TRUE(result.ok) << result.message;
        harness->RunGameSeconds(0.2);
    }
    std::string Label(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Text* text = object == nullptr ? nullptr : object->GetComponentInChildren<engine::Text>();
        return text == nullptr ? std::string() : text->text();
    }
    std::string Sprite(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Image* image = object == nullptr ? nullptr : object->GetComponent<engine::Image>();
        return image == nullptr || image->sprite() == nullptr ? std::string() : image->sprite()->Name();
    }
    int Gems() { return game::DataManager::Instance()->GetRewardValue("Gem"); }
};

TEST_F(RestingSourceE2ETest, EveryRestingSourceOffersItsCountdownAndSkipOnTheBar) {
    struct Case {
        const char* name;
        int row, column;
        bool ad;  // the shipped ad caps are on: a kind with an ad offers it while the cap allows
    } cases[] = {
        {"stacked", 3, 2, true},
        {"static", 5, 3, true},
        {"breakable", 5, 2, false},  // its rest has no ad
        {"energy", 0, 3, true},
    };
    EnterBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSimpleItems();
        const std::string source = CellPath(c.row, c.column);
        for (int tap = 0; tap < 60 && !Active(std::string(kBar) + "Timer"); ++tap)
            Tap(source);
        ASSERT_TRUE(Active(std::string(kBar) + "Timer"));
        Tap(source);  // selected again: its bar, not a drop's
        EXPECT_TRUE(Active(std::string(kBar) + "Timer"));
        EXPECT_NE(Label(std::string(kBar) + "Timer"), "00 : 00");
        ASSERT_TRUE(Active(std::string(kBar) + "Skip"));
        EXPECT_EQ(Sprite(std::string(kBar) + "Skip/Icon"), "Gem");
        EXPECT_EQ(Active(std::string(kBar) + "Ad"), c.ad);
        EXPECT_EQ(Label(std::string(kBar) + "Description"), "Wait While Source is Recharging...");

        if (c.ad) {
            const std::string before = Label(std::string(kBar) + "Timer");
            Tap(std::string(kBar) + "Ad");
            ASSERT_TRUE(Active("AdOverlayCanvas/SimulatedAd"));  // the ad plays over the board
            harness->RunGameSeconds(5.5);
            Tap("AdOverlayCanvas/SimulatedAd/CloseButton");
            harness->RunGameSeconds(0.5);
            EXPECT_FALSE(Active("AdOverlayCanvas/SimulatedAd"));
            Tap(source);
            EXPECT_LT(Label(std::string(kBar) + "Timer"), before);  // "mm : ss": half the rest is gone
        }
        game::DataManager::Instance()->AddRewardValue("Gem", 50, true);  // enough for any skip
        const int gems = Gems();
        Tap(std::string(kBar) + "Skip");
        harness->RunGameSeconds(1.0);
        EXPECT_LT(Gems(), gems);
        EXPECT_FALSE(Active(std::string(kBar) + "Timer"));
        EXPECT_FALSE(Active(std::string(kBar) + "Skip"));
    }
}

/// Whether the analytics file holds the event with at least these parameters.
bool Logged(const std::filesystem::path& file, const std::string& event,
            const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        engine::json::Value line = engine::json::Parse(text);
        if (line.value("event", "") != event || !line.contains("parameters")) continue;
        bool all = true;
        for (const auto& [key, value] : parameters)
            all = all && line["parameters"].value(key, "") == value;
        if (all) return true;
    }
    return false;
}

TEST(RestingSourceScriptTest, TheScriptRestsTwoSourcesAndWritesItsScreenshots) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    ScriptRun run = RunScript("resting-sources.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    // The can rested, an ad cut its rest, the skip ended it; then the caddy rested.
    EXPECT_TRUE(Logged(data / "save/analytics-events.jsonl", "Source_Cooldown_Ad_Success",
                       {{"ItemType", "Source"}, {"ItemId", "L1_WateringCan"}}))
        << run.log;
    EXPECT_TRUE(
        Logged(data / "save/analytics-events.jsonl", "Item_Cooldown_End_Gem", {{"ItemId", "L1_WateringCan"}}))
        << run.log;
    for (const char* shot :
         {"rest-stacked.png", "rest-stacked-ad.png", "rest-stacked-skipped.png", "rest-static.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 1000u);
    }
}

/// The saved game's pieces the seed sack's script reads: values stored as JSON text inside JSON.
struct SavedGame {
    engine::json::Value prefs;
    engine::json::Value Inner(const engine::json::Value& text) const {
        return engine::json::Parse(text.get<std::string>());
    }
    engine::json::Value Cell(int id) const {
        engine::json::Value board =
            Inner(prefs["GamePlayDataManager"])["COREGAME_BOARD_DATA_KEY"]["BoardData"];
        const std::string record = board[std::to_string(id)].get<std::string>();
        return record.empty() ? engine::json::Value() : engine::json::Parse(record);
    }
    int Gems() const { return Inner(Inner(prefs["CurrencyDataManager"])["Currency"])["Gem"]["value"]; }
    int Energy() const {
        engine::json::Value saved = Inner(Inner(prefs["PlayerNotSyncData"])["CurrencyDataManager"]);
        return Inner(saved["EnergySystemEnergy"])["Energy"]["value"];
    }
};

SavedGame Saved(const std::filesystem::path& file) {
    return {engine::json::Parse(engine::Files::ReadAll(file).value_or("{}"))};
}

TEST(RestingSourceScriptTest, TheSeedSackRestsBetweenItsStacksAndBreaksIntoItsReward) {
    namespace fs = std::filesystem;
    constexpr int kSack = 37;  // row 5, column 2 of the starting board
    engine::TempFolder data;
    ScriptRun run = RunScript("breakable-source.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"breakable-resting.png", "breakable-broken.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // Resting: the first stack is spent, the second waits with its 3 to 5 drops.
    SavedGame resting = Saved(data / "breakable-resting-prefs.json");
    engine::json::Value sack = resting.Cell(kSack);
    ASSERT_EQ(sack.value("itemId", ""), "L1_SeedSack") << sack.dump();
    EXPECT_EQ(sack["itemType"], 10);
    EXPECT_EQ(sack["currentStackIndex"], 0);
    ASSERT_EQ(sack["stacksRemainCount"].size(), 2u);
    EXPECT_EQ(sack["stacksRemainCount"][0], 0);
    const int secondStack = sack["stacksRemainCount"][1];
    EXPECT_GE(secondStack, 3);
    EXPECT_LE(secondStack, 5);

    // Skipped for the ten-minute rest's full price, then broken: one energy a drop, the reward in its cell.
    SavedGame broken = Saved(data / "breakable-prefs.json");
    EXPECT_EQ(broken.Gems(), resting.Gems() - 10);
    EXPECT_EQ(broken.Energy(), resting.Energy() - secondStack);
    engine::json::Value reward = broken.Cell(kSack);
    EXPECT_EQ(reward.value("itemType", 0), 1) << reward.dump();
    EXPECT_TRUE(reward.value("itemId", "") == "L2_Sprout" || reward.value("itemId", "") == "L3_Bud")
        << reward.dump();
    EXPECT_TRUE(Logged(data / "save/analytics-events.jsonl", "Item_Cooldown_Start",
                       {{"ItemType", "Breakable"}, {"ItemId", "L1_SeedSack"}}));
    EXPECT_TRUE(
        Logged(data / "save/analytics-events.jsonl", "Item_Cooldown_End_Gem", {{"ItemId", "L1_SeedSack"}}));
}

/// Whether the tree dump lists the object at path as active.
bool ActiveInTree(const std::filesystem::path& file, const std::string& path) {
    engine::json::Value tree = engine::json::Parse(engine::Files::ReadAll(file).value_or("{}"));
    for (const engine::json::Value& item : tree["objects"])
        if (item["path"] == path) return item["active"].get<bool>();
    return false;
}

// The game ends while the can's cooldown ad stands after "earned": the next
// start cuts the rest, once, as the close would have.
TEST(RestingSourceScriptTest, ACooldownAdEarnedBeforeTheGameEndedCutsTheRestOnceAtTheNextStart) {
    constexpr int kCan = 23;  // row 3, column 2 of the starting board
    constexpr const char* kClock = "2024-05-01T08:00:00Z";
    constexpr const char* kApplied = "applied the BoardItem reward of an ad watched before the game closed";
    engine::TempFolder data;
    ScriptRun first = RunScript("ad-source-skip-before-close.jsonl", data.Path(), 5, kClock);
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_TRUE(ActiveInTree(data / "source-ad-earned-tree.json", "AdOverlayCanvas/SimulatedAd"));
    const SavedGame resting = Saved(data / "source-ad-resting-prefs.json");
    const SavedGame earned = Saved(data / "source-ad-earned-prefs.json");
    const double start = resting.Cell(kCan).value("lastCooldownStartTime", 0.0);
    ASSERT_GT(start, 0.0) << resting.Cell(kCan).dump();
    EXPECT_EQ(earned.Cell(kCan).value("lastCooldownStartTime", 0.0), start);  // not before the close
    ASSERT_TRUE(earned.prefs.contains("PendingAdEffects")) << first.log;
    EXPECT_NE(earned.prefs["PendingAdEffects"].get<std::string>().find("23:L1_WateringCan"),
              std::string::npos);

    ScriptRun next = RunScript("ad-source-skip-next-start.jsonl", data.Path(), 5, kClock);
    ASSERT_EQ(next.status, 0) << next.log;
    EXPECT_NE(next.log.find(kApplied), std::string::npos) << next.log;
    const SavedGame cut = Saved(data / "source-ad-next-start-prefs.json");
    EXPECT_FALSE(cut.prefs.contains("PendingAdEffects"));
    const double after = cut.Cell(kCan).value("lastCooldownStartTime", 0.0);
    EXPECT_LT(after, start) << cut.Cell(kCan).dump();
    EXPECT_TRUE(Logged(data / "save/analytics-events.jsonl", "Source_Cooldown_Ad_Success",
                       {{"ItemType", "Source"}, {"ItemId", "L1_WateringCan"}}));
    EXPECT_GT(cut.Cell(kCan).value("remainingSpawnItemCount", 0), 0);  // as after a close: units to hand out

    ScriptRun again = RunScript("ad-source-skip-next-start.jsonl", data.Path(), 5, kClock);  // and only once
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_EQ(again.log.find(kApplied), std::string::npos) << again.log;
    EXPECT_EQ(Saved(data / "source-ad-next-start-prefs.json").Cell(kCan).value("lastCooldownStartTime", 0.0),
              after);
}

}  // namespace
