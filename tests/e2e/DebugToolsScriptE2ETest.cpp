/*
 * Runs the game program on prepared scripts and judges it by what each run leaves in the data
 * folder: screenshots, object tree dumps, preference dumps and the log. A test first calls Serve,
 * which publishes a remote configuration on a local server and writes the settings file naming its
 * address, then Run, which hands that file to the program. The small readers of the fixture then
 * take single facts out of the dumps. Folder and server belong to the fixture, so several runs
 * inside one test build on the same saved state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeyword = "Tulip-42";  // the test server's keyword

/// The tester tools' scripts through the real program, the remote
/// configuration served by a static server on loopback.
class DebugToolsScriptE2ETest : public ::testing::Test {
protected:
    /// The remote texts: no consent step, and the gate's permission for that build (0: no
    /// gate record, so the shipped one holds).
    void Serve(int applicationVersion) {
        // Replaces the server of an earlier call, so a test may call Serve once per case; the
        // settings are rewritten below because the new server's address can differ.
        server = std::make_unique<testing_support::LocalPackServer>();
        // Each entry of the remote file is JSON held as text, so the gate's record is dumped once
        // by itself and then again inside the whole.
        engine::json::Value remote{{"consentconfig", R"({"canShowConsent": false})"}};
        if (applicationVersion != 0)
            remote["liveutilityconfig"] = engine::json::Dump(engine::json::Value{
                {"isEnable", true}, {"applicationVersion", applicationVersion}, {"accessKey", kKeyword}});
        server->Put("remote.json", engine::json::Dump(remote));
        WriteSettings(server->Base() + "/remote.json");
    }
    void WriteSettings(const std::string& source) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a run reads it.
        std::ofstream(data / "settings.json")
            << engine::json::Dump(engine::json::Value{{"tutorials", false}, {"remoteConfigSource", source}});
    }
    ScriptRun Run(const std::string& script) {
        return RunScript(script, data.Path(), 5, "2024-05-01T08:00:00Z",
                         "--settings '" + (data / "settings.json").string() + "'");
    }

    std::string Text(const std::string& file) { return engine::Files::ReadAll(data / file).value_or(""); }
    engine::json::Value Json(const std::string& file) {
        const std::string text = Text(file);
        // A file that cannot be read arrives here as empty text, which is not valid JSON, so it is
        // taken as an empty object.
        return engine::json::Parse(text.empty() ? "{}" : text);
    }
    bool ActiveEndingIn(const std::string& file, const std::string& tail) {
        return testing_support::ActiveEndingIn(data / file, tail);
    }
    /// The wallet amount of id in a prefs dump: the first {"<id>": {"value": n}} inside its
    /// records, whose sections are JSON held as text.
    static std::optional<int> Find(const engine::json::Value& value, const std::string& id) {
        // Sections are text inside the dump, so strings are parsed and searched too. For
        // {"Currency": "{\"Energy\":{\"value\":95}}"} and the id Energy, the outer object has no
        // such key, the loop below reaches the string, and the call on its parsed content returns
        // 95.
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            if (text.empty() || (text.front() != '{' && text.front() != '[')) return std::nullopt;
            try {
                return Find(engine::json::Parse(text), id);
            } catch (const std::exception&) {
                // Text that starts like JSON but does not parse is an ordinary string; the search
                // goes on with its neighbours.
                return std::nullopt;
            }
        }
        // A match at this level wins over deeper ones. A key of that name without an inner "value"
        // does not end the search.
        if (value.is_object() && value.contains(id) && value[id].is_object() && value[id].contains("value"))
            return value[id]["value"].get<int>();
        if (value.is_object() || value.is_array())
            for (const engine::json::Value& inner : value)
                if (std::optional<int> found = Find(inner, id)) return found;
        return std::nullopt;
    }
    int Wallet(const std::string& file, const std::string& id) {
        std::optional<int> found = Find(Json(file), id);
        // This marks the test as failed but lets it go on, so the 0 returned below is only a
        // filler.
        if (!found) ADD_FAILURE() << "no " << id << " in " << file;
        return found.value_or(0);
    }
    /// The board's saved cells of a prefs dump: cell id -> record text.
    engine::json::Value Board(const std::string& file) {
        const engine::json::Value prefs = Json(file);
        // The section is text within the dump and needs a second parse; without the section or its
        // board key the result is an empty object.
        const engine::json::Value all = engine::json::Parse(prefs.value("GamePlayDataManager", "{}"));
        return all.contains("COREGAME_BOARD_DATA_KEY") ? all["COREGAME_BOARD_DATA_KEY"]["BoardData"]
                                                       : engine::json::Value::object();
    }
    /// The order cards of a tree dump, and how many of them show their serve button.
    std::pair<int, int> CardsAndServes(const std::string& file) {
        const engine::json::Value tree = Json(file);
        int cards = 0, serves = 0;
        // Cards share one path, so comparing whole paths counts them all. Two active cards of
        // which one can be served give {2, 1}.
        for (const engine::json::Value& item : tree["objects"]) {
            if (!item["active"].get<bool>()) continue;
            const std::string path = item["path"].get<std::string>();
            if (path == "CoreGameplay/Canvas/GameOrdersView/Cards/Order") ++cards;
            if (path == "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve") ++serves;
        }
        return {cards, serves};
    }
    /// Nothing the run left in the data folder or printed holds the keyword.
    void ExpectKeywordNowhere(const ScriptRun& run) {
        EXPECT_EQ(run.log.find(kKeyword), std::string::npos);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
            // The settings file is written by the test and not by the run, and pictures hold no
            // text to search.
            if (!entry.is_regular_file() || entry.path().filename() == "settings.json" ||
                entry.path().extension() == ".png")
                continue;
            // Text joins the name to the data folder itself, so the path is made relative first.
            EXPECT_EQ(Text(fs::relative(entry.path(), data.Path()).string()).find(kKeyword),
                      std::string::npos)
                << entry.path();
        }
    }

    engine::TempFolder data;
    // A member, so that it keeps serving while the program runs.
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(DebugToolsScriptE2ETest, TheGestureAndKeywordUnlockTheToolsOfTheHomeAndTheBoard) {
    // The matching build number; the test of the shut gate uses its neighbours 39 and 41.
    Serve(40);
    ScriptRun run = Run("debug-tools.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"debug-home-shut.png", "debug-keyword.png", "debug-home-unlocked.png", "debug-home-panel.png",
          "debug-board-panel.png", "debug-board-filled.png", "debug-home-locked.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
    const std::string panel = "AccessInputPanel";
    EXPECT_FALSE(ActiveEndingIn("debug-pause-tree.json", panel));      // 14, a pause, 1
    EXPECT_FALSE(ActiveEndingIn("debug-sixteenth-tree.json", panel));  // the 16th of a window
    EXPECT_TRUE(ActiveEndingIn("debug-typed-tree.json", panel));
    EXPECT_EQ(Text("debug-typed-tree.json").find(kKeyword), std::string::npos);  // drawn masked

    // The dumps are compared with each other, so the starting amount is free. If the reduced
    // amount were 95, the others would have to be 100 and -405.
    EXPECT_EQ(Wallet("debug-energy-added.json", "Energy"), Wallet("debug-energy-reduced.json", "Energy") + 5);
    EXPECT_EQ(Wallet("debug-energy-negative.json", "Energy"),
              Wallet("debug-energy-reduced.json", "Energy") - 500);
    EXPECT_LT(Wallet("debug-energy-negative.json", "Energy"), 0);
    const std::string top = testing_support::TreeTexts(data / "debug-speed-top-tree.json");
    const std::string bottom = testing_support::TreeTexts(data / "debug-speed-bottom-tree.json");
    // The newline ends the text; without it "Speed x1" would also be found in "Speed x10".
    EXPECT_NE(top.find("Speed x10\n"), std::string::npos) << top;
    EXPECT_NE(bottom.find("Speed x1\n"), std::string::npos) << bottom;

    // The spawner's item went into the first empty cell in board order.
    const engine::json::Value empty = Board("debug-board-before.json");
    const engine::json::Value spawned = Board("debug-board-spawned.json");
    // -1 means no empty cell found yet. Cell ids are compared as numbers, because as text "10"
    // comes before "2": with both empty, the result has to be 2.
    int first = -1;
    for (auto it = empty.begin(); it != empty.end(); ++it)
        if (it->get<std::string>().empty() && (first < 0 || std::stoi(it.key()) < first))
            first = std::stoi(it.key());
    ASSERT_GE(first, 0);
    EXPECT_NE(spawned[std::to_string(first)].get<std::string>().find("L2_Stick"), std::string::npos);
    EXPECT_NE(testing_support::TreeTexts(data / "debug-board-level-tree.json").find("Current Level : "),
              std::string::npos);
    // The fill: the open order's card shows its serve button.
    const auto [cardsBefore, servesBefore] = CardsAndServes("debug-board-level-tree.json");
    const auto [cards, serves] = CardsAndServes("debug-board-filled-tree.json");
    // Some card must lack its button before the fill, or the equality below would prove nothing;
    // the check for more than 0 cards rules out 0 == 0.
    EXPECT_GT(cardsBefore, servesBefore);
    EXPECT_GT(cards, 0);
    EXPECT_EQ(serves, cards);

    // A wrong keyword after the right one: every tester widget hidden again.
    EXPECT_FALSE(ActiveEndingIn("debug-locked-tree.json", "DebugTools"));
    EXPECT_FALSE(ActiveEndingIn("debug-locked-tree.json", panel));
    ExpectKeywordNowhere(run);
}

TEST_F(DebugToolsScriptE2ETest, WithTheGateShutNoTapOpensAnythingAndNoToolShows) {
    struct Case {
        // Names the case in the trace of a failure.
        const char* name;
        int version;  // 0: the shipped record
    } cases[] = {{"shipped", 0}, {"build 39", 39}, {"build 41", 41}};
    // The builds on both sides of 40 would show a gate that compares with "at least" or "at most"
    // instead of equality. The cases share one data folder, and each run writes its dumps under
    // the same names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.version);
        ScriptRun run = Run("debug-tools-shut.jsonl");
        ASSERT_EQ(run.status, 0) << run.log;
        for (const char* tree : {"debug-shut-home-tree.json", "debug-shut-board-tree.json"}) {
            EXPECT_FALSE(ActiveEndingIn(tree, "AccessInputPanel")) << tree;
            EXPECT_FALSE(ActiveEndingIn(tree, "DebugTools")) << tree;
            EXPECT_FALSE(ActiveEndingIn(tree, "DebugButton")) << tree;
        }
    }
}

TEST_F(DebugToolsScriptE2ETest, TheOrderLevelAndTheResetQuitTheProgram) {
    Serve(40);
    ScriptRun run = Run("debug-tools-level.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    // This picture belongs to a step past the quit, so its absence together with status 0 shows
    // that the program closed by itself.
    EXPECT_FALSE(fs::exists(data / "debug-level-not-reached.png"));
    // A second start on the same folder, to see what the first run saved.
    run = Run("debug-tools-after.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string afterLevel = Text("debug-after-prefs.json");
    // The backslashes are part of the dump, where the record is text and its quotes are escaped.
    // The failure message is cut to 2000 characters.
    EXPECT_NE(afterLevel.find("\\\"levelNo\\\":3"), std::string::npos) << afterLevel.substr(0, 2000);

    run = Run("debug-tools-reset.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    // Cancelling the reset leaves the panel open.
    EXPECT_TRUE(ActiveEndingIn("debug-reset-cancelled-tree.json", "DebugTools/Panel"));
    EXPECT_FALSE(fs::exists(data / "debug-reset-not-reached.png"));
    // Writes the same dump name again, so the level's text had to be read before this run.
    run = Run("debug-tools-after.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Text("debug-after-prefs.json").find("\\\"levelNo\\\":3"), std::string::npos);
}

TEST_F(DebugToolsScriptE2ETest, TheDeviceOverlayListsOneRowPerPropertyUntilSwitchedOff) {
    Serve(40);
    ScriptRun run = Run("device-overlay.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(fs::exists(data / "device-overlay-home.png"));
    EXPECT_TRUE(ActiveEndingIn("device-overlay-tree.json", "GameplayCanvas/DevicePerformanceView"));
    const std::string texts = testing_support::TreeTexts(data / "device-overlay-tree.json");
    // The newline makes each name match only at the end of a line of text.
    for (const char* name : {"deviceModel\n", "operatingSystem\n", "processorCount\n", "systemMemorySize\n"})
        EXPECT_NE(texts.find(name), std::string::npos) << name;
    // The same path was found active above, so this cannot pass through a misspelt path.
    EXPECT_FALSE(ActiveEndingIn("device-overlay-hidden-tree.json", "GameplayCanvas/DevicePerformanceView"));
}

}  // namespace
