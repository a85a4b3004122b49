/*
 * Runs the daily reward scripts as a player would meet them on two mornings and judges them by
 * what they leave on disk. SetUp writes a save and starts a loopback server; each run then drops
 * screenshots, object trees, preference dumps and notification dumps into the data folder, and the
 * helpers read those back. Both runs share the folder, so the second continues from the first
 * one's save and the event counts add up. The server is stopped between them to show that the
 * calendar survives without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"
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

constexpr const char* kView = "GameplayCanvas/DailyRewardView";
// Ends without a number on purpose: the tests append the card number, counted from one, and then
// the part.
constexpr const char* kCards = "GameplayCanvas/DailyRewardView/Panel/Card";

/// The daily reward scripts through the real program on one level-5 save,
/// the remote configuration served on loopback with a first calendar whose
/// first day pays 70 coins and 5 gems (the shipped one pays 50 coins).
class DailyRewardScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store below opens its database file in this folder, so the folder has to exist
        // first.
        fs::create_directories(data / "save");
        {
            // The inner scope closes the store before a script runs, so the program does not share
            // the database with a connection left open here.
            engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
            Value synced = {
                {"Currency",
                 R"({"Coin":{"value":100},"Gem":{"value":20},"XP Level":{"value":5},"XP Point":{"value":0}})"}};
            store.SetString("CurrencyDataManager", engine::json::Dump(synced));
            store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed on an earlier start
        }
        ServeRemote();
    }

    void ServeRemote() {
        // Starts from the shipped configuration and replaces only the first day's rewards of the
        // first calendar. A payment of 70 coins and 5 gems therefore proves that the served copy
        // was used, and the other days stay as shipped.
        Value shipped = Json(fs::path(BLOOMVALE_SOURCE_CONTENT) / "RemoteConfig/DailyRewardConfig.json");
        shipped["dailyRewardDataSet"][0]["dayRewardDatas"][0]["rewards"] =
            Value::array({{{"rewardId", "Coin"}, {"quantity", 70}}, {{"rewardId", "Gem"}, {"quantity", 5}}});
        server = testing_support::ServeRemoteConfig(
            data.Path(), RemoteTexts({{"dailyrewardconfig", engine::json::Dump(shipped)}}));
    }

    ScriptRun Run(const std::string& script, const std::string& clock) {
        return RunScriptWithSettings(script, data.Path(), 5, clock);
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
    // The record is kept as JSON text inside the preference dump, so it is parsed a second time. A
    // dump without the key gives an empty object instead of a parse error.
    Value Record(const std::string& prefsFile) {
        const Value prefs = Json(data / prefsFile);
        return engine::json::Parse(prefs.value("DailyRewardPlayerData", "{}"));
    }
    // Each comparison adds 0 or 1, so the result is the number of entries with this title and
    // other notifications do not disturb it.
    static int Reminders(const Value& dump) {
        int count = 0;
        for (const Value& entry : dump["notifications"])
            count += entry["title"] == "A gift is waiting";
        return count;
    }

    // Declared before the server so that it is destroyed after it: members go in reverse order,
    // and the server was given this folder's path.
    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(DailyRewardScriptE2ETest, TheFirstMorningClaimsDayOneAndTheNextOffersDayTwoEvenOffline) {
    ScriptRun run = Run("daily-reward.jsonl", "2024-05-01T08:00:00Z");
    // Stops here on a failed run, since the checks below read files that the script writes, and
    // prints the program's log.
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"daily-reward-open.png", "daily-reward-dressing.png", "daily-reward-claimed.png",
                             "daily-reward-view.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // Claim mode by itself at the home, the top bar away, the first card open.
    const Value open = Tree("daily-reward-open-tree.json");
    EXPECT_TRUE(Active(open, kView));
    EXPECT_TRUE(Active(open, std::string(kView) + "/Panel/ClaimButton"));
    EXPECT_FALSE(Active(open, std::string(kView) + "/Panel/CloseButton"));
    EXPECT_FALSE(Active(open, "TopBarCanvas/TopBar"));
    EXPECT_TRUE(Active(open, "GameplayCanvas/HomePanel/DailyFeatureColumn/Content/DailyRewardButton"));
    // The first card is already uncovered for the claim, while the second still hides its reward.
    EXPECT_FALSE(Active(open, std::string(kCards) + "1/CardHider"));
    EXPECT_TRUE(Active(open, std::string(kCards) + "2/CardHider"));
    EXPECT_EQ(Text(open, std::string(kCards) + "1/Rewards/Reward1/Count"), "x70");
    EXPECT_TRUE(Active(open, std::string(kView) + "/Panel/Stage/Rosa"));

    // The reward waiting: tomorrow's local midnight plus 9 hours.
    const Value waiting = Json(data / "daily-reward-waiting.json");
    // Asserted before the loop, which would otherwise pass without a single check when no entry
    // has the title.
    ASSERT_EQ(Reminders(waiting), 1) << waiting.dump(2);
    for (const Value& entry : waiting["notifications"])
        if (entry["title"] == "A gift is waiting") {
            engine::DateTime fire;
            ASSERT_TRUE(engine::DateTime::TryParseIso8601(entry["fireTime"].get<std::string>(), fire));
            // The absolute difference allows the reminder to be early or late by less than 3 s:
            // 09:00:02 gives 2 and passes, 09:00:04 gives 4 and fails.
            EXPECT_LT(std::abs((fire - engine::DateTime(2024, 5, 2, 9, 0, 0)).TotalSeconds()), 3.0);
        }

    // Halfway through the dressing the view still shows; then it hides, the top bar back.
    EXPECT_TRUE(Active(Tree("daily-reward-dressing-tree.json"), kView));
    EXPECT_TRUE(
        Active(Tree("daily-reward-dressing-tree.json"), std::string(kView) + "/Panel/Stage/Rosa/Day1New1"));
    const Value claimed = Tree("daily-reward-claimed-tree.json");
    EXPECT_FALSE(Active(claimed, kView));
    EXPECT_TRUE(Active(claimed, "TopBarCanvas/TopBar"));

    const Value record = Record("daily-reward-prefs.json");
    EXPECT_EQ(record["lastClaimedDay"], 1);
    EXPECT_EQ(record["IsRewardReady"], false);
    EXPECT_EQ(record["dailyRewardDataSetIndex"], 0);
    // The saved 100 coins plus 70, and on the next line the saved 20 gems plus 5.
    EXPECT_EQ(Wallet("daily-reward-prefs.json", "Coin"), 170);
    EXPECT_EQ(Wallet("daily-reward-prefs.json", "Gem"), 25);
    EXPECT_EQ(Logged("Daily_Bonus_Claimed"), 1);
    // The claim has to withdraw the reminder that was counted once before it.
    EXPECT_EQ(Reminders(Json(data / "daily-reward-after.json")), 0);

    // View mode from the home button: day 1 ticked, day 2 covered, close instead of claim.
    const Value view = Tree("daily-reward-view-tree.json");
    EXPECT_TRUE(Active(view, std::string(kView) + "/Panel/CloseButton"));
    EXPECT_FALSE(Active(view, std::string(kView) + "/Panel/ClaimButton"));
    EXPECT_TRUE(Active(view, std::string(kCards) + "1/Tick"));
    EXPECT_TRUE(Active(view, std::string(kCards) + "2/CardHider"));
    EXPECT_FALSE(Active(view, std::string(kCards) + "2/Tick"));
    EXPECT_FALSE(Active(Tree("daily-reward-closed-tree.json"), kView));

    // The next morning, with the server down: the copied calendar goes on with day 2.
    server.reset();
    run = Run("daily-reward-next-day.jsonl", "2024-05-02T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    const Value next = Tree("daily-reward-next-open-tree.json");
    EXPECT_TRUE(Active(next, kView));
    EXPECT_TRUE(Active(next, std::string(kCards) + "1/Tick"));
    EXPECT_FALSE(Active(next, std::string(kCards) + "2/CardHider"));
    EXPECT_EQ(Record("daily-reward-next-prefs.json")["lastClaimedDay"], 2);
    EXPECT_EQ(Wallet("daily-reward-next-prefs.json", "Coin"), 170);  // day 2 pays energy
    // The log covers both runs: one claim from the first morning and one from the second.
    EXPECT_EQ(Logged("Daily_Bonus_Claimed"), 2);
    // Comes last so that the dumps of both runs are in the folder.
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
