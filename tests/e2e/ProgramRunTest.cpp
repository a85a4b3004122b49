#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/DataFolderLock.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"

namespace {

/// The real program, run as a child process the way a player or CI runs it.
class ProgramRunTest : public ::testing::Test {
protected:
    struct Outcome {
        int status = -1;     // exit status; -1 when it did not exit normally
        std::string output;  // stdout and stderr together
    };

    static std::string Quote(const std::string& text) { return "'" + text + "'"; }

    Outcome Shell(const std::string& command) {
        Outcome outcome;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (pipe == nullptr) return outcome;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            outcome.output += buffer;
        int status = pclose(pipe);
        if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
        return outcome;
    }

    Outcome Program(const std::string& arguments) {
        return Shell("cd " + Quote(folder.Path().string()) + " && " + Quote(BLOOMVALE_BINARY) + " " +
                     arguments);
    }

    std::string Script(const std::string& text) {
        std::ofstream(folder / "run.jsonl") << text;
        return (folder / "run.jsonl").string();
    }

    std::string Headless(const std::string& script) {
        return "--headless --script " + Quote(script) + " --data-dir " + Quote((folder / "data").string()) +
               " --seed 1 --clock 2024-01-01T00:00:00Z --step 0.02 --settings " +
               Quote(WriteNoTutorialSettings(folder.Path()));
    }

    engine::TempFolder folder;
};

TEST_F(ProgramRunTest, HeadlessScriptRunsToTheEndAndExitsZero) {
    std::string script = Script(R"({"op":"wait","seconds":3}
{"op":"tap","path":"GameplayCanvas/TermsAndConditionView/Panel/AgreeButton"}
{"op":"wait","seconds":6}
{"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"}
{"op":"wait","seconds":1}
{"op":"prefs","file":"prefs.json"}
{"op":"tree","file":"tree.json"}
{"op":"screenshot","file":"shots/shot.png"}
)");
    Outcome outcome = Program(Headless(script));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    engine::json::Value prefs =
        engine::json::Parse(engine::Files::ReadAll(folder / "prefs.json").value_or(""));
    EXPECT_FALSE(prefs.empty());  // the new player's save
    engine::json::Value tree = engine::json::Parse(engine::Files::ReadAll(folder / "tree.json").value_or(""));
    EXPECT_EQ(tree["screen"]["width"], 540);
    bool onBoard = false;  // the home's play button entered the board
    for (const engine::json::Value& object : tree["objects"])
        onBoard |= object["path"] == "CoreGameplay" && object["active"] == true;
    EXPECT_TRUE(onBoard);
    std::string png = engine::Files::ReadAll(folder / "shots/shot.png").value_or("");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

// The start-up benchmark's script: it waits for the terms popup, agrees and
// waits for the home, marking each on standard output as it comes.
TEST_F(ProgramRunTest, TheStartUpScriptMarksTheTermsPopupThenTheHome) {
    const std::string script = (std::filesystem::path(BLOOMVALE_SOURCE_CONTENT).parent_path() /
                                "tests/scripts/start-up-to-home.jsonl")
                                   .string();
    Outcome outcome = Program(Headless(script));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::size_t terms = outcome.output.find("mark terms: frame ");
    const std::size_t home = outcome.output.find("mark home: frame ");
    ASSERT_NE(terms, std::string::npos) << outcome.output;
    ASSERT_NE(home, std::string::npos) << outcome.output;
    EXPECT_LT(terms, home);
    EXPECT_LT(std::stoi(outcome.output.substr(terms + 18)), std::stoi(outcome.output.substr(home + 17)));
}

TEST_F(ProgramRunTest, FailingStepExitsNonZeroNamingTheLine) {
    std::string script = Script(
        "# taps\n{\"op\":\"frames\",\"count\":2}\n\n{\"op\":\"tap\",\"path\":\"Demo/Canvas/Missing\"}\n"
        "{\"op\":\"frames\",\"count\":2}\n");
    Outcome outcome = Program(Headless(script));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("script line 4"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Demo/Canvas/Missing"), std::string::npos) << outcome.output;
}

TEST_F(ProgramRunTest, CommandLineHelpVersionAndMistakes) {
    Outcome help = Program("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless --script FILE"), std::string::npos);
    Outcome version = Program("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "bloomvale 0.1.0\n");
    Outcome bad = Program("--size 12");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--size '12'"), std::string::npos) << bad.output;
    Outcome noContent = Program("--headless --content no-such-folder");
    EXPECT_EQ(noContent.status, 1);
    EXPECT_EQ(noContent.output.rfind("bloomvale: the content folder 'no-such-folder' does not exist", 0), 0u)
        << noContent.output;
    Outcome missing = Program("--headless --script nowhere.jsonl");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("nowhere.jsonl"), std::string::npos) << missing.output;
}

// Real time passes here on purpose: the window runs at the display's pace.
// The display and desktop-bus libraries keep a few allocations to the end, so
// a sanitizer build checks this child for memory errors but not for leaks.
TEST_F(ProgramRunTest, WindowOpensRunsAndClosesCleanlyUnderAVirtualDisplay) {
    if (Shell(Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " true").status != 0)
        GTEST_SKIP() << "no virtual display server can start here";
    std::string run = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy " +
                      Quote(BLOOMVALE_VIRTUAL_DISPLAY) +
                      " sh -c '\"$0\" "
                      "--data-dir \"$1\" & pid=$!; sleep 2; "
                      "kill -TERM $pid; wait $pid' " +
                      Quote(BLOOMVALE_BINARY) + " " + Quote((folder / "data").string());
    Outcome window = Shell(run);
    EXPECT_EQ(window.status, 0) << window.output;
}

// A script replayed in the window reports like a headless one: its shots are
// written up to the failing line, which the exit status and message name.
TEST_F(ProgramRunTest, AScriptInTheWindowExitsWithItsStatus) {
    if (Shell(Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " true").status != 0)
        GTEST_SKIP() << "no virtual display server can start here";
    std::string script = Script(
        "{\"op\":\"frames\",\"count\":3}\n{\"op\":\"screenshot\",\"file\":\"shots/first.png\"}\n"
        "{\"op\":\"tap\",\"path\":\"Demo/Canvas/Missing\"}\n{\"op\":\"frames\",\"count\":2}\n");
    Outcome failed = Shell("cd " + Quote(folder.Path().string()) +
                           " && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy " +
                           Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " " + Quote(BLOOMVALE_BINARY) + " --script " +
                           Quote(script) + " --data-dir " + Quote((folder / "data").string()) +
                           " --seed 1 --clock 2024-01-01T00:00:00Z");
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find("script line 3"), std::string::npos) << failed.output;
    std::string png = engine::Files::ReadAll(folder / "shots/first.png").value_or("");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

// The box waits for the player, so a time-out ending the run means it stands
// on the display; where the desktop offers no box the reason is logged.
TEST_F(ProgramRunTest, AStartUpFailureInTheWindowIsAlsoShownInAMessageBox) {
    if (Shell(Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " true").status != 0)
        GTEST_SKIP() << "no virtual display server can start here";
    Outcome failed = Shell("SDL_AUDIODRIVER=dummy timeout 4 " + Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " " +
                           Quote(BLOOMVALE_BINARY) + " --content no-such-folder --data-dir " +
                           Quote((folder / "data").string()));
    EXPECT_NE(failed.output.find("bloomvale: the content folder 'no-such-folder' does not exist"),
              std::string::npos)
        << failed.output;
    bool boxShown = failed.status == 124;
    bool boxRefused = failed.output.find("cannot show the error in a message box") != std::string::npos;
    EXPECT_TRUE(boxShown || boxRefused) << failed.status << "\n" << failed.output;
}

// A second game on a folder another one holds stops before it opens a saved
// file, says why (in the window also in a box), and the first keeps its saves.
TEST_F(ProgramRunTest, ASecondGameOnAHeldDataFolderStopsAndChangesNothing) {
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    engine::DataFolderLock first;  // this test process stands in for the running game
    std::string problem;
    ASSERT_TRUE(first.Acquire(data, problem)) << problem;

    std::string script = Script("{\"op\":\"frames\",\"count\":3}\n");
    Outcome second = Program(Headless(script));
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(
        second.output.find("bloomvale: the data folder '" + data.string() +
                           "' is in use by another running game (process " + std::to_string(getpid()) + ")"),
        std::string::npos)
        << second.output;
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3"));

    if (Shell(Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " true").status == 0) {
        Outcome window = Shell("SDL_AUDIODRIVER=dummy timeout 4 " + Quote(BLOOMVALE_VIRTUAL_DISPLAY) + " " +
                               Quote(BLOOMVALE_BINARY) + " --data-dir " + Quote(data.string()));
        EXPECT_NE(window.output.find("is in use by another running game"), std::string::npos)
            << window.output;
        bool boxShown = window.status == 124;
        bool boxRefused = window.output.find("cannot show the error in a message box") != std::string::npos;
        EXPECT_TRUE(boxShown || boxRefused) << window.status << "\n" << window.output;
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3"));
    }

    first.Release();  // the first game quit: the folder is free again
    Outcome next = Program(Headless(script));
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
}

}  // namespace
