/*
 * Runs the game program twice from scripts over one save folder and checks the trees, preference
 * dumps and screenshots the runs leave there. The constructor publishes a remote configuration and
 * writes a settings file pointing at it, so both exist before a test calls Run. Run starts a
 * script with that folder and those settings, and Tree, Prefs and Story parse the named dumps
 * afterwards. The test checks the story tool's refusal, lists and finished save after the first
 * script, then runs the second script over the same save to see that the result survived a
 * restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kKeyword = "Tulip-42";  // the test server's keyword
constexpr const char* kRoom2 = "LumaroEnvironmentHandler/Room2";

/// The story completion tool's script through the real program, the tester
/// gate opened by the remote configuration of a loopback server.
class StoryToolScriptE2ETest : public ::testing::Test {
protected:
    StoryToolScriptE2ETest() {
        // Each section's value is a string holding JSON, not a nested object, so the inner Value
        // is dumped to text first and the outer Dump escapes that text.
        const Value remote{{"consentconfig", R"({"canShowConsent": false})"},
                           {"liveutilityconfig",
                            engine::json::Dump(Value{
                                {"isEnable", true}, {"applicationVersion", 40}, {"accessKey", kKeyword}})}};
        server.Put("remote.json", engine::json::Dump(remote));
        // The stream is a temporary, so the file is written and closed when this statement ends,
        // before a program run could read it.
        std::ofstream(data / "settings.json") << engine::json::Dump(
            Value{{"tutorials", false}, {"remoteConfigSource", server.Base() + "/remote.json"}});
    }
    ScriptRun Run(const std::string& script) {
        // Both runs start at the same fixed game time and share the folder, so a later run finds
        // the earlier one's save. A failed script is not reported here; the caller has to check
        // run.status.
        ScriptRun run = RunScript(script, data.Path(), 5, "2024-05-01T08:00:00Z",
                                  "--settings '" + (data / "settings.json").string() + "'");
        screen_checks::ExpectNoStandInShots(data.Path());
        return run;
    }
    Value Tree(const std::string& file) { return script_dumps::Json(data / file); }
    Value Prefs(const std::string& file) { return script_dumps::Json(data / file); }
    // The save is JSON text inside the prefs JSON, so it takes a second parse. A dump without the
    // key gives an empty object.
    Value Story(const std::string& prefsFile) {
        const Value prefs = Prefs(prefsFile);
        return engine::json::Parse(prefs.value("CharacterSaveKey", "{}"));
    }
    // A set makes the comparison independent of the order in which the tasks were finished.
    static std::set<int> Done(const Value& entity) {
        std::set<int> done;
        for (const Value& index : entity["playerTaskProgress"])
            done.insert(index.get<int>());
        return done;
    }
    /// The saved state of MetaIntroduction in a prefs dump; -1 when none.
    static int IntroductionState(const Value& prefs) {
        if (!prefs.contains("TUTORIAL_DATA_KEY")) return -1;
        // The tutorial data is again a string holding a JSON list. The first record of type 7
        // decides the result.
        for (const Value& record : engine::json::Parse(prefs["TUTORIAL_DATA_KEY"].get<std::string>()))
            if (record["type"] == 7) return record["state"].get<int>();
        return -1;
    }
    /// The texts of the open dropdown list's rows, in order.
    static std::string ListTexts(const Value& tree) {
        std::string texts;
        for (const Value& item : tree["objects"]) {
            const std::string path = item["path"].get<std::string>();
            // Both ends of the path matter: the prefix keeps to the open list and leaves out the
            // dropdown's own caption, whose path also ends in "/Label", while the suffix passes
            // over a row's other parts.
            if (path.starts_with("GameplayCanvas/Dropdown List/") && path.ends_with("/Label") &&
                item.contains("text"))
                texts += item["text"].get<std::string>() + "\n";
        }
        return texts;
    }

    /// Scenario 2's room after its tasks of index 0 and 1: the leaves swept, the stump swapped for the bench.
    static void ExpectSweptWithBench(const Value& tree) {
        const std::string items = std::string(kRoom2) + "/Items/";
        EXPECT_TRUE(script_dumps::Active(tree, items + "Bench"));
        // The object must be in the tree and inactive. Looking it up first tells a hidden object
        // from one that is missing.
        for (const char* gone : {"Leaves", "OldStump"}) {
            EXPECT_NE(script_dumps::Object(tree, items + gone), nullptr) << gone;
            EXPECT_FALSE(script_dumps::Active(tree, items + gone)) << gone;
        }
    }

    // One folder serves all runs of a test, while the next test gets a new fixture and so a new
    // folder.
    engine::TempFolder data;
    testing_support::LocalPackServer server;
};

TEST_F(StoryToolScriptE2ETest,
       ScenarioTwoUpToItsFirstEntryFinishesScenarioOneAndShowsScenarioTwoAfterARestart) {
    ScriptRun run = Run("story-tool.jsonl");
    // The checks below read files written by the script, so a failed run ends the test here with
    // its log.
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"story-tool-panel.png", "story-tool-refused.png", "story-tool-tasks.png",
                             "story-tool-chosen.png", "story-tool-done.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // "Select Scenario": refused for 3 s, the lists back on their first entries, the save unchanged.
    const std::string overlay = "GameplayCanvas/StoryToolOverlay";
    const std::string box = "GameplayCanvas/HomePanel/DebugTools/Panel/StoryTool/Container";
    const Value refused = Tree("story-tool-refused-tree.json");
    EXPECT_TRUE(script_dumps::Active(refused, overlay));
    EXPECT_EQ(script_dumps::Text(refused, overlay + "/Message"), "Scenario is yet to be developed");
    EXPECT_EQ(script_dumps::Text(refused, box + "/ScenarioDropdown/Label"), "Select Scenario");
    EXPECT_EQ(script_dumps::Text(refused, box + "/TaskDropdown/Label"), "Select Task");
    const Value gone = Tree("story-tool-refused-gone-tree.json");
    EXPECT_FALSE(script_dumps::Active(gone, overlay));
    EXPECT_TRUE(script_dumps::Active(gone, box));  // the overlay took the tap on Close
    // The saves are compared as raw text, so a single changed character would show. A save missing
    // from both dumps counts as equal.
    EXPECT_EQ(Prefs("story-tool-refused-prefs.json").value("CharacterSaveKey", ""),
              Prefs("story-tool-start-prefs.json").value("CharacterSaveKey", ""));

    EXPECT_EQ(ListTexts(Tree("story-tool-scenarios-tree.json")), "Select Scenario\nScenario 1\nScenario 2\n");
    // The scenario list above is compared whole, the task list only by its first three rows, so
    // later tasks may differ without failing this.
    const std::string tasks = ListTexts(Tree("story-tool-tasks-tree.json"));
    EXPECT_TRUE(
        tasks.starts_with("Select Task\n1 - Sweep up the leaves\n2 - Swap the old stump for a bench\n"))
        << tasks;

    EXPECT_TRUE(script_dumps::Active(Tree("story-tool-running-tree.json"), overlay));
    const Value done = Tree("story-tool-done-tree.json");
    EXPECT_FALSE(script_dumps::Active(done, overlay));
    EXPECT_FALSE(script_dumps::Active(done, box));
    EXPECT_TRUE(script_dumps::Active(done, kRoom2));
    ExpectSweptWithBench(done);

    const Value story = Story("story-tool-done-prefs.json");
    // Both references point into story, which holds its own copy of the dump. That is why second
    // can still be compared after the next run.
    const Value& first = story["scenariosData"][0];
    const Value& second = story["scenariosData"][1];
    EXPECT_TRUE(first["IsCompleted"].get<bool>());
    // Scenario 1's finished tasks are split between the two records: indexes 4 to 7 under the
    // character, 0 to 3 under the room.
    EXPECT_EQ(Done(first["characterSaveData"]), (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(Done(first["roomSaveData"]), (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(second["IsUnlocked"].get<bool>());
    EXPECT_FALSE(second["IsCompleted"].get<bool>());
    // The scenario in progress sits at position 1 of scenariosData while this value is 2, so the
    // two numbers are not interchangeable.
    EXPECT_EQ(story["unlockedScenarioIndex"], 2);
    // Rows 1 and 2 of the task list are saved as indexes 0 and 1.
    EXPECT_EQ(Done(second["roomSaveData"]), (std::set<int>{0, 1}));
    EXPECT_EQ(Done(second["characterSaveData"]), std::set<int>{});
    EXPECT_EQ(IntroductionState(Prefs("story-tool-done-prefs.json")), 2);
    // Scenario 1 is not shown again: its records keep the tool's markers, each drawn apart.
    const std::regex marker(R"(#\$\)%_@([0-9]+))");
    const std::string character = first["characterSaveData"]["associatedTasksIdHash"].get<std::string>();
    const std::string room = first["roomSaveData"]["associatedTasksIdHash"].get<std::string>();
    for (const std::string& text : {character, room}) {
        std::smatch found;
        ASSERT_TRUE(std::regex_match(text, found, marker)) << text;
        EXPECT_GE(std::stol(found[1]), 1);
        // The upper bound is exclusive: 1 and 9827746 pass, 0 and 9827747 fail.
        EXPECT_LT(std::stol(found[1]), 9827747);
    }
    EXPECT_NE(character, room);
    // Scenario 2 was loaded after the save: its room was rebuilt from the done tasks.
    EXPECT_FALSE(second["roomSaveData"]["associatedTasksIdHash"].get<std::string>().starts_with("#$)%_@"));

    // Nothing is prepared in between: this run starts from the save and settings already in the
    // folder.
    run = Run("story-tool-after.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(fs::exists(data / "story-tool-after.png"));
    const Value after = Tree("story-tool-after-tree.json");
    EXPECT_TRUE(script_dumps::Active(after, kRoom2));
    ExpectSweptWithBench(after);
    const Value again = Story("story-tool-after-prefs.json");
    // The whole room record is compared, associatedTasksIdHash included, so loading the save again
    // must not rewrite it.
    EXPECT_EQ(again["scenariosData"][1]["roomSaveData"], second["roomSaveData"]);
    EXPECT_EQ(again["unlockedScenarioIndex"], 2);
}

}  // namespace
