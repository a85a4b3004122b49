/*
 * Runs the real program on input scripts and judges it from outside, by its exit status, its log
 * and the JSON files it leaves in the data folder. Runs within one test share that folder, so a
 * later script goes on from the game saved by an earlier one. Where a test needs a special saved
 * state, it writes the preference database itself while no run is using it. The dumps are then
 * searched for the reminders scheduled when the game was left and for an empty list after the
 * return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

// At 21:30 the day's 10:00 and 20:00 are both past, so reminders for those hours fall on 2 May,
// and the next midnight is two and a half hours away.
constexpr const char* kNight = "2024-05-01T21:30:00Z";  // the game clock and the device agree

/// The reminder scripts of tests/scripts, run by the real program; their
/// notification dumps are the phone's list of what it would show.
class ReminderScriptsE2ETest : public ::testing::Test {
protected:
    // A file that cannot be read gives an empty object instead of a parse error.
    Value Dump(const char* file) const {
        return engine::json::Parse(engine::Files::ReadAll(data / file).value_or("{}"));
    }
    /// The scheduled notification of that title; null when there is none.
    static Value Titled(const Value& dump, const std::string& title) {
        // Returns the first match only; titles that occur several times need a loop of their own.
        for (const Value& entry : dump["notifications"])
            if (entry["title"] == title) return entry;
        return nullptr;
    }
    // An unreadable time marks the test as failed but does not stop it; the caller goes on with a
    // default time.
    static engine::DateTime Time(const Value& text) {
        engine::DateTime time;
        EXPECT_TRUE(text.is_string() && engine::DateTime::TryParseIso8601(text.get<std::string>(), time))
            << text;
        return time;
    }
    /// Seconds from fireTime to the wall-clock moment given.
    static double Off(const Value& entry, const engine::DateTime& expected) {
        // The absolute difference, so a reminder that is too early fails just like one that is too
        // late.
        return std::fabs((Time(entry["fireTime"]) - expected).TotalSeconds());
    }
    // The setting is itself JSON kept as a string inside the dump. It is returned unparsed, and
    // the tests search it for a piece of text.
    std::string SavedSettings(const char* prefsFile) const {
        Value prefs = Dump(prefsFile);
        return prefs.contains("SettingAndProfileConfig") ? prefs["SettingAndProfileConfig"].get<std::string>()
                                                         : "";
    }
    // Goes into the data folder, and the stream closes at the end of the statement, so the file is
    // complete before the next run reads it.
    void WriteSettings(const std::string& json) { std::ofstream(data / "settings.json") << json; }

    engine::TempFolder data;
};

TEST_F(ReminderScriptsE2ETest, TheBackgroundListsTheEnergyFullReminderAndTheFrontClearsTheList) {
    ScriptRun run = RunScript("reminders.jsonl", data.Path(), 5, kNight);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"reminders-board.png", "reminders-back.png"})
        EXPECT_TRUE(fs::exists(data / shot));

    Value paused = Dump("reminders-paused.json");
    EXPECT_EQ(paused["permission"], "granted");
    ASSERT_EQ(paused["channels"].size(), 1u);
    EXPECT_EQ(paused["channels"][0]["id"], "Notifications");
    // 5 units spent, 120 s each.
    Value energy = Titled(paused, "Energy is full");
    ASSERT_FALSE(energy.is_null()) << paused.dump(2);
    EXPECT_EQ(energy["inSeconds"], 600);
    EXPECT_EQ(energy["smallIcon"], "ic_push_large");  // the default platform level, 33
    // The rotation of the deals at the next local midnight; the nudges at their next hours.
    ASSERT_FALSE(Titled(paused, "New deals in the shop").is_null());
    EXPECT_LT(Off(Titled(paused, "New deals in the shop"), engine::DateTime(2024, 5, 2, 0, 0, 0)), 2.0);
    EXPECT_LT(Off(Titled(paused, "A quiet evening in Bloomvale"), engine::DateTime(2024, 5, 2, 20, 0, 0)),
              2.0);
    EXPECT_LT(Off(Titled(paused, "Good morning, gardener!"), engine::DateTime(2024, 5, 2, 10, 0, 0)), 2.0);
    // Counted from the moment of leaving and not tied to an hour of the day: 48 hours are 172800
    // s.
    EXPECT_EQ(Titled(paused, "Bloomvale misses you")["inSeconds"], 48 * 3600);
    // The five reminders checked by title above make up the whole list, so one more of any kind
    // fails here.
    EXPECT_EQ(paused["notifications"].size(), 5u) << paused.dump(2);

    EXPECT_NE(SavedSettings("reminders-prefs.json").find("\"isNotificationAccessRequested\":1"),
              std::string::npos);
    EXPECT_TRUE(Dump("reminders-back.json")["notifications"].empty());
}

// Three runs on one folder. The first may ask and is denied; the later two must not ask again,
// which shows that the request was remembered. With the permission changed to granted between
// runs, the third schedules without a new question.
TEST_F(ReminderScriptsE2ETest, ADeniedPermissionSchedulesNothingAndIsNotAskedAgain) {
    WriteSettings(R"({"notificationPermission":"denied","platformSdkLevel":28,"tutorials":false})");
    ScriptRun first = RunScript("reminders.jsonl", data.Path(), 5, kNight, "--settings settings.json");
    ASSERT_EQ(first.status, 0) << first.log;
    Value paused = Dump("reminders-paused.json");
    EXPECT_EQ(paused["permission"], "denied");
    EXPECT_EQ(paused["sdkLevel"], 28);
    EXPECT_TRUE(paused["notifications"].empty()) << paused.dump(2);
    EXPECT_NE(first.log.find("the permission was asked"), std::string::npos) << first.log;

    ScriptRun second =
        RunScript("reminders-return.jsonl", data.Path(), 5, kNight, "--settings settings.json");
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(second.log.find("the permission was asked"), std::string::npos) << second.log;
    EXPECT_TRUE(Dump("reminders-return.json")["notifications"].empty());

    // Allowed later in the phone's settings: the next trip out schedules again, without asking.
    WriteSettings(R"({"notificationPermission":"granted","tutorials":false})");
    ScriptRun third = RunScript("reminders-return.jsonl", data.Path(), 5, kNight, "--settings settings.json");
    ASSERT_EQ(third.status, 0) << third.log;
    EXPECT_EQ(third.log.find("the permission was asked"), std::string::npos) << third.log;
    EXPECT_FALSE(Dump("reminders-return.json")["notifications"].empty());
    EXPECT_TRUE(Dump("reminders-return-back.json")["notifications"].empty());
}

TEST_F(ReminderScriptsE2ETest, RemindersSwitchedOffInTheSettingsScheduleNothing) {
    // No run has created the folder yet, and the database is written into it before the program's
    // first start.
    fs::create_directories(data / "save");
    {
        // The inner block closes the store before the program opens the same database.
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        // Currency holds JSON as a string, and the whole is dumped to text again when stored, so
        // the saved value is nested twice.
        Value synced = {
            {"Currency", R"({"Coin":{"value":100},"XP Level":{"value":5},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        StoreDailyRewardClaimedOn(store, kNight);
    }
    ScriptRun run = RunScript("reminders-off.jsonl", data.Path(), 5, kNight);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(fs::exists(data / "reminders-off-settings.png"));
    EXPECT_TRUE(Dump("reminders-off.json")["notifications"].empty());
    EXPECT_NE(SavedSettings("reminders-off-prefs.json").find("\"isNotificationOn\":0"), std::string::npos);
    // An empty list alone could also mean that there was nothing to remind of; the log line shows
    // that the switch was the reason.
    EXPECT_NE(run.log.find("reminders are switched off"), std::string::npos) << run.log;
}

// Two saved sources must give three reminders: one by name for each, and a general one at the
// later moment.
TEST_F(ReminderScriptsE2ETest, ASavedListOfRestingSourcesIsRemindedByName) {
    ScriptRun first = RunScript("reminders.jsonl", data.Path(), 5, kNight);  // a player who agreed the terms
    ASSERT_EQ(first.status, 0) << first.log;
    {
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        store.SetString("SourceCoolDownNotificationData",
                        R"([{"notificationTime":"2024-05-03T08:00:00","itemName":"Watering Can"},)"
                        R"({"notificationTime":"2024-05-03T10:00:00","itemName":"Oven"}])");
    }
    ScriptRun run = RunScript("reminders-return.jsonl", data.Path(), 5, kNight);
    ASSERT_EQ(run.status, 0) << run.log;
    Value paused = Dump("reminders-return.json");
    std::vector<Value> ready;
    for (const Value& entry : paused["notifications"])
        if (entry["title"] == "Ready to harvest") ready.push_back(entry);
    ASSERT_EQ(ready.size(), 3u) << paused.dump(2);
    // Sorts by time so that the 08:00 reminder comes first. The two at 10:00 are equal to the sort
    // and may land in either order, which is why both orders are accepted below.
    std::sort(ready.begin(), ready.end(),
              [](const Value& a, const Value& b) { return a["inSeconds"] < b["inSeconds"]; });
    EXPECT_EQ(ready[0]["text"], "Your Watering Can is ready to use! ");
    const std::string oven = "Your Oven is ready to use! ";
    // The last entry is reminded twice at its moment: by name, and with the kind's own text.
    EXPECT_EQ(ready[1]["inSeconds"], ready[2]["inSeconds"]);
    EXPECT_TRUE(
        (ready[1]["text"] == oven && ready[2]["text"] == "Your sources have rested and are ready to use.") ||
        (ready[2]["text"] == oven && ready[1]["text"] == "Your sources have rested and are ready to use."));
    // The gap between the saved times, 08:00 and 10:00, is 7200 s, whatever the moment the game
    // was left.
    EXPECT_EQ(ready[2]["inSeconds"].get<int>() - ready[0]["inSeconds"].get<int>(), 2 * 3600);
}

}  // namespace
