/*
 * Takes the daily tasks through a full day and over midnight by running two scripts on one data
 * folder, then comparing the files they write. The first run goes from an untouched set through
 * single task rewards to the grand reward; the second starts a minute before midnight, without the
 * server, and has to roll over to the next set. The helpers take the name of a dump and read it
 * from disk on each call. Wallet checks compare one dump with another, so they state what a step
 * paid and not a total.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

constexpr const char* kWidget = "CoreGameplay/BoardCanvas/GameplayView/Places/SideStrip/DailyTaskMiniView";

/// The daily-task scripts through the real program on one data folder: a
/// level-7 save (the shipped unlock level), the daily tasks' record served
/// by a static server on loopback.
class DailyTaskScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data / "save");
        {
            // Scoped so that the database is closed again before the program opens the same save.
            engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
            Value synced = {
                {"Currency", R"({"Coin":{"value":100},"XP Level":{"value":7},"XP Point":{"value":0}})"}};
            store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        }
        // Level 7 in the save just meets the unlockLevel served here. The value is passed on as
        // text, the form in which the configuration is served.
        server = testing_support::ServeRemoteConfig(
            data.Path(), Value{{"dailytaskconfig", R"({"isEnable":true,"unlockLevel":7})"}});
    }

    ScriptRun Run(const std::string& script, const std::string& clock) {
        return RunScriptWithSettings(script, data.Path(), 5, clock);
    }
    Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    bool Active(const std::string& file, const std::string& path) {
        return script_dumps::Active(Json(file), path);
    }
    std::string Text(const std::string& file, const std::string& path) {
        return script_dumps::Text(Json(file), path);
    }
    /// The texts of the active objects under head whose path ends in tail, in tree order.
    std::vector<std::string> ActiveTexts(const std::string& file, const std::string& head,
                                         const std::string& tail) {
        // A path matches when head is found at position 0 and its last characters equal tail. The
        // size check has to come before the subtraction: the sizes are unsigned, so a path shorter
        // than tail would wrap to a huge position and compare would throw. A matching object
        // without a text adds an empty string, so it still shows up in the result.
        std::vector<std::string> texts;
        Value tree = Json(file);
        for (const Value& item : tree["objects"]) {
            const std::string path = item["path"].get<std::string>();
            if (path.rfind(head, 0) == 0 && path.size() >= tail.size() &&
                path.compare(path.size() - tail.size(), tail.size(), tail) == 0 && item["active"].get<bool>())
                texts.push_back(item.value("text", ""));
        }
        return texts;
    }
    // The tasks are JSON text inside the preference dump and need their own parse; a missing key
    // gives an empty object.
    Value Tasks(const std::string& prefsFile) {
        return engine::json::Parse(Json(prefsFile).value("DailyTaskPlayerData", "{}"));
    }
    int Wallet(const std::string& prefsFile, const char* id) {
        return script_dumps::Wallet(data / prefsFile, id);
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
    // Signed seconds from at to the entry's fireTime: positive when it fires later, negative when
    // earlier. For midnight, a reminder at 21:00 gives -10800.
    static double Seconds(const Value& entry, const engine::DateTime& at) {
        engine::DateTime fire;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a double.
        EXPECT_TRUE(engine::DateTime::TryParseIso8601(entry["fireTime"].get<std::string>(), fire)) << entry;
        return (fire - at).TotalSeconds();
    }
    // Gives the first entry with the title, or a JSON null when there is none. Callers test
    // is_null before they read a field.
    static Value Titled(const Value& dump, const std::string& title) {
        for (const Value& entry : dump["notifications"])
            if (entry["title"] == title) return entry;
        return nullptr;
    }

    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(DailyTaskScriptE2ETest, ADayOfTasksOnTheBoardFromTheFirstStepToTheGrandRewardThenMidnight) {
    ScriptRun run = Run("daily-tasks.jsonl", "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string widget = kWidget;
    // Set 0 of the first day: three tasks, none done, no badge, the countdown to local midnight.
    EXPECT_EQ(Text("daily-board-tree.json", widget + "/Button/Running/ProgressBar/Label"), "0/3");
    EXPECT_FALSE(Active("daily-board-tree.json", widget + "/Button/Badge"));
    // From 08:00 to midnight is 16 h. Once the first seconds have passed, the whole minutes left
    // are 15 h 59 min.
    EXPECT_EQ(Text("daily-board-tree.json", widget + "/Button/Timer"), "15h 59m");
    EXPECT_EQ(Tasks("daily-feedback-prefs.json")["currentTaskSetIndex"], 0);
    // The first spend's toast.
    EXPECT_TRUE(Active("daily-toast-tree.json", "ToastCanvas/ToastHolder/DailyTaskToast"));
    EXPECT_EQ(Text("daily-toast-tree.json", "ToastCanvas/ToastHolder/DailyTaskToast/Progress"), "1/4");
    // The fourth spend: its banner shows while its 5 gems are already in the wallet and saved.
    const std::string banner = "CoreGameplay/BoardCanvas/GameplayView/DailyTaskCompleteFeedback/Banner";
    EXPECT_TRUE(Active("daily-feedback-tree.json", banner));
    EXPECT_EQ(Text("daily-feedback-tree.json", banner + "/TaskProgressCount"), "4/4");
    EXPECT_EQ(Text("daily-feedback-tree.json", banner + "/RewardCount"), "x5");
    // Compared with the dump taken on the board before the task was finished, so the difference is
    // this task's reward alone.
    EXPECT_EQ(Wallet("daily-feedback-prefs.json", "Gem"), Wallet("daily-board-prefs.json", "Gem") + 5);
    EXPECT_EQ(Tasks("daily-feedback-prefs.json")["setPlayerData"]["tasks"][0]["taskState"], 2);
    // The widget counts finished tasks, not steps: four spends completed one task of three.
    EXPECT_EQ(Text("daily-feedback-tree.json", widget + "/Button/Running/ProgressBar/Label"), "1/3");
    // The popup: the done row last.
    EXPECT_EQ(ActiveTexts("daily-popup-tree.json", "GameplayCanvas/DailyTaskPopup/", "/Description"),
              (std::vector<std::string>{"Harvest items", "Merge items", "Spend Energy"}));
    EXPECT_FALSE(Active("daily-popup-closed-tree.json", "GameplayCanvas/DailyTaskPopup"));
    // In the background with two tasks running: the refresh at midnight, the almost-there 3 h before.
    Value paused = Json("daily-paused.json");
    const engine::DateTime midnight(2024, 5, 2, 0, 0, 0);
    // Both entries have to be there before Seconds reads them, as a null has no fireTime.
    ASSERT_FALSE(Titled(paused, "Fresh daily tasks").is_null()) << paused.dump(2);
    ASSERT_FALSE(Titled(paused, "Almost there!").is_null()) << paused.dump(2);
    EXPECT_LT(std::abs(Seconds(Titled(paused, "Fresh daily tasks"), midnight)), 2.0);
    // Three hours early is -10800 s from midnight, so adding 10800 brings an exact reminder to 0,
    // with less than 2 s allowed either way.
    EXPECT_LT(std::abs(Seconds(Titled(paused, "Almost there!"), midnight) + 10800.0), 2.0);
    // Two tasks are still open, so no finished set is waiting to be claimed and this reminder must
    // be absent.
    EXPECT_TRUE(Titled(paused, "Prizes left behind").is_null());
    // Every task done: the completed look; the claim pays the whole grand reward once.
    EXPECT_TRUE(Active("daily-completed-tree.json", widget + "/Button/Completed"));
    EXPECT_FALSE(Active("daily-completed-tree.json", widget + "/Button/Running"));
    // Gems and coins are both measured from the completed dump to the claimed one, so the 5 gems
    // paid earlier for a single task do not count here.
    EXPECT_EQ(Wallet("daily-claimed-prefs.json", "Gem"), Wallet("daily-completed-prefs.json", "Gem") + 10);
    EXPECT_EQ(Wallet("daily-claimed-prefs.json", "Coin"), Wallet("daily-completed-prefs.json", "Coin") + 100);
    EXPECT_EQ(Tasks("daily-claimed-prefs.json")["setPlayerData"]["isClaimed"], true);
    EXPECT_TRUE(Active("daily-giftbox-tree.json", "GameplayCanvas/DailyTaskRewardView/GiftBox0"));
    EXPECT_TRUE(Active("daily-next-in-tree.json", widget + "/Button/NextIn"));
    EXPECT_FALSE(Active("daily-next-in-tree.json", "GameplayCanvas/DailyTaskRewardView"));
    // The gems at the end equal those right after the claim: the gift box and the closing of the
    // reward view add nothing more.
    EXPECT_EQ(Wallet("daily-end-prefs.json", "Gem"), Wallet("daily-claimed-prefs.json", "Gem"));
    // One event for each of the three tasks, and a single one for the whole set.
    EXPECT_EQ(Logged("Daily_Task_Complete"), 3);
    EXPECT_EQ(Logged("Daily_Task_Complete_All"), 1);
    for (const char* shot : {"daily-board.png", "daily-toast.png", "daily-feedback.png", "daily-popup.png",
                             "daily-completed.png", "daily-giftbox.png", "daily-next-in.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // A minute before midnight, offline: the shipped record keeps the feature on; the countdown
    // ends on the board, and the next set is saved and shown running.
    server.reset();
    run = Run("daily-tasks-midnight.jsonl", "2024-05-01T23:59:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    // The grand reward was claimed in the first run, so the widget starts on the wait for the next
    // set.
    EXPECT_TRUE(Active("midnight-before-tree.json", widget + "/Button/NextIn"));
    const Value rolled = Tasks("midnight-prefs.json");
    EXPECT_EQ(rolled["currentTaskSetIndex"], 1);
    // The first ten characters are the date, which leaves the stored time of day out of the
    // comparison.
    EXPECT_EQ(rolled["currentDay"].get<std::string>().substr(0, 10), "2024-05-02");
    EXPECT_TRUE(Active("midnight-after-tree.json", widget + "/Button/Running"));
    EXPECT_FALSE(Active("midnight-after-tree.json", widget + "/Button/NextIn"));
    // The new set starts from nothing, although all three tasks of the previous one were done.
    EXPECT_EQ(Text("midnight-after-tree.json", widget + "/Button/Running/ProgressBar/Label"), "0/3");
    // Runs at the end so that it covers the dumps of both scripts.
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
