/*
 * Plays one Food Truck race week by running the program several times with fixed clocks over one
 * shared data folder. Each run leaves JSON dumps of the screen tree and the preferences, and the
 * helpers look values up in those dumps afterwards instead of touching a live game. The order of
 * the runs matters, because each start continues from the save of the one before: a start before
 * the announcement, then the announcement, the race, the finish and the claim. Between two runs
 * the saved score is edited directly in the preference database to bring the finish within reach.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

/// The Food Truck scripts through the real program on one data folder, the
/// remote configuration served by a static server on loopback (switching the
/// race on from level 1, Wednesday 00:00 for three days, announced a day
/// ahead), after a first start on the Monday before, offline.
class FoodTruckScriptE2ETest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the week is not played
    // on a folder whose first start failed. The clock stands on Monday 08:00, sixteen hours before
    // the announcement opens on Tuesday at 00:00.
    void SetUp() override {
        server = testing_support::ServeRemoteConfig(
            data.Path(),
            RemoteTexts({{"foodtruckconfig",
                          R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72,)"
                          R"("announcementHour":24})"}}));
        // Its remote text not yet read: the first start asks for the terms.
        ScriptRun first = RunScript("food-truck-first-start.jsonl", data.Path(), 5, "2024-04-29T08:00:00Z");
        ASSERT_EQ(first.status, 0) << first.log;
        EXPECT_FALSE(ActiveEndingIn("truck-first-tree.json", "FoodTruckEventButton"));  // not announced yet
    }

    ScriptRun Run(const std::string& script, const std::string& clock) {
        return RunScriptWithSettings(script, data.Path(), 5, clock);
    }

    Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    // The first object whose path ends in the tail, or null. The result points into the given
    // tree, so callers keep that tree in a local variable while they use it. A longer tail such as
    // Lane1/PlayerName tells apart objects that share their last name.
    const Value* Object(const Value& tree, const std::string& tail) {
        for (const Value& item : tree["objects"]) {
            const std::string path = item["path"].get<std::string>();
            // The length check comes first because the subtraction is unsigned and would wrap for
            // a path shorter than the tail.
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
                return &item;
        }
        return nullptr;
    }
    // False both for an inactive object and for one absent from the dump, so an expected false
    // does not tell the two apart.
    bool ActiveEndingIn(const std::string& file, const std::string& tail) {
        const Value tree = Json(file);
        const Value* item = Object(tree, tail);
        return item != nullptr && (*item)["active"].get<bool>();
    }
    std::string TextOf(const std::string& file, const std::string& tail) {
        const Value tree = Json(file);
        const Value* item = Object(tree, tail);
        return item != nullptr ? item->value("text", "") : "";
    }
    // The preference value is itself JSON text inside the JSON dump, hence the second parse. A
    // missing key gives an empty object.
    Value Record(const std::string& prefsFile) {
        return engine::json::Parse(Json(prefsFile).value("foodTruckEventPlayerData", "{}"));
    }
    // The amount lies two texts deep: the wallet is text in the dump, and its Currency field is
    // text again.
    int Coins(const std::string& prefsFile) {
        const Value wallet = engine::json::Parse(Json(prefsFile).value("CurrencyDataManager", "{}"));
        return engine::json::Parse(wallet.value("Currency", "{}"))["Coin"]["value"].get<int>();
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
    // The saved race brought to a few points short of its goal, as a player who spent more would have it.
    void BringPlayerTo(int score) {
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        Value record = engine::json::Parse(store.GetString("foodTruckEventPlayerData", "{}"));
        record["playerRaceDataList"][0]["playerScore"] = score;
        record["remainToAddScore"] = 0;
        store.SetString("foodTruckEventPlayerData", engine::json::Dump(record));
    }

    // Members are destroyed in reverse order, so the server goes before the folder it was given.
    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(FoodTruckScriptE2ETest, TheWeekFromItsAnnouncementThroughAFinishAndItsClaimToTheSecondRace) {
    // Tuesday: announced.
    ScriptRun run = Run("food-truck-announce.jsonl", "2024-04-30T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(ActiveEndingIn("truck-announce-tree.json", "GameplayCanvas/FoodTruckAnnouncementPopup"));
    EXPECT_FALSE(ActiveEndingIn("truck-announced-tree.json", "GameplayCanvas/FoodTruckAnnouncementPopup"));
    EXPECT_TRUE(ActiveEndingIn("truck-announced-tree.json", "FoodTruckEventButton"));
    EXPECT_EQ(TextOf("truck-announced-tree.json", "FoodTruckEventButton/Rank"), "#1");
    EXPECT_TRUE(Record("truck-announce-prefs.json")["IsEventAnnounced"].get<bool>());
    EXPECT_FALSE(Record("truck-announce-prefs.json")["isEventStart"].get<bool>());

    // Wednesday: the participate popup, the race, the board.
    run = Run("food-truck.jsonl", "2024-05-01T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(ActiveEndingIn("truck-participate-tree.json", "GameplayCanvas/FoodTruckParticipatePopup"));
    EXPECT_EQ(TextOf("truck-participate-tree.json", "FoodTruckParticipatePopup/Panel/Title"),
              "Shopping Spree - 1");
    EXPECT_TRUE(ActiveEndingIn("truck-race-tree.json", "GameplayCanvas/FoodTruckRaceView"));
    EXPECT_FALSE(ActiveEndingIn("truck-race-tree.json", "TopBarCanvas/TopBar"));
    for (const char* lane : {"Lane1", "Lane2", "Lane3"})
        EXPECT_TRUE(ActiveEndingIn("truck-race-tree.json", std::string("FoodTruckRaceView/Panel/") + lane))
            << lane;
    EXPECT_FALSE(
        ActiveEndingIn("truck-race-tree.json", "FoodTruckRaceView/Panel/Lane4"));  // two bots in race 1
    EXPECT_EQ(TextOf("truck-race-tree.json", "Lane1/PlayerName"), "You");
    // Three points are earned but still waiting: the board already counts them as 3/30 while the
    // race score is 0. Once driven, they move over, leaving 0 waiting and 3 scored.
    const Value spent = Record("truck-spent-prefs.json");
    EXPECT_EQ(spent["remainToAddScore"], 3);
    EXPECT_EQ(spent["playerRaceDataList"][0]["playerScore"], 0);
    EXPECT_EQ(TextOf("truck-board-tree.json", "FoodTruckEventProgressCoreButton/ProgressButton/Progress"),
              "3/30");
    const Value driven = Record("truck-driven-prefs.json");
    EXPECT_EQ(driven["remainToAddScore"], 0);
    EXPECT_EQ(driven["playerRaceDataList"][0]["playerScore"], 3);
    EXPECT_EQ(TextOf("truck-driven-tree.json", "Lane1/Tooltip/PlayerScore"), "3");
    EXPECT_EQ(Logged("Food_Truck_Started"), 1);

    // An hour later, a few points short: the finish, the game closed before the claim.
    BringPlayerTo(27);
    run = Run("food-truck-finish.jsonl", "2024-05-01T10:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(ActiveEndingIn("truck-rank-tree.json", "GameplayCanvas/FoodTruckRankView"));
    EXPECT_TRUE(ActiveEndingIn("truck-rank-tree.json", "FoodTruckRankView/Panel/Rank1"));
    const Value finished = Record("truck-rank-prefs.json");
    EXPECT_EQ(finished["playerNamesByRank"][0], 0);
    // The finish alone does not advance the race; the index moves to 1 only with the claim in the
    // next run.
    EXPECT_EQ(finished["CurrentRaceIndex"], 0);
    const int coins = Coins("truck-rank-prefs.json");

    // The next start shows the same finish again; the claim pays it once.
    run = Run("food-truck-claim.jsonl", "2024-05-01T10:30:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(ActiveEndingIn("truck-rank-again-tree.json", "GameplayCanvas/FoodTruckRankView"));
    // Equal to the amount at the earlier finish, so neither closing the game nor showing the
    // finish again has paid anything.
    EXPECT_EQ(Coins("truck-before-claim-prefs.json"), coins);
    EXPECT_EQ(Coins("truck-claimed-prefs.json"), coins + 100);
    EXPECT_EQ(Record("truck-claimed-prefs.json")["CurrentRaceIndex"], 1);
    // One completion is expected although the finish was shown in two separate starts.
    EXPECT_EQ(Logged("Food_Truck_Race_Completed"), 1);
    EXPECT_TRUE(ActiveEndingIn("truck-next-race-tree.json", "GameplayCanvas/FoodTruckParticipatePopup"));
    EXPECT_EQ(TextOf("truck-next-race-tree.json", "FoodTruckParticipatePopup/Panel/Title"),
              "Shopping Spree - 2");
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
