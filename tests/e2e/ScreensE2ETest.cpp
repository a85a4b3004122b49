/*
 * Shows the game's screens at several sizes and checks the object tree dumped for each. Two of the
 * tests drive a harness inside the test process: input goes in as one-line JSON scripts, game time
 * is run so the screen can settle, and the dumped tree goes to the shared screen checks. The long
 * walk is one sequence in which views are opened, checked and closed in turn, so a step relies on
 * where the one before it left the game. The script test instead starts the built program through
 * the shell and judges it by the files it leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

struct Size {
    int width;
    int height;
};
// Feeds both the parameterised walk and the loop over the real program, so a size added here runs
// in both.
constexpr Size kSizes[] = {{540, 960}, {720, 1280}};

/// Every screen the game builds, opened as a player opens it, at the phone
/// sizes the game ships for: no text may be cut, and every picture drawn is
/// real art rather than a labelled stand-in.
class ScreensE2ETest : public GameRun {
protected:
    // Runs one script line, then lets game time pass so that its effect is in the next dump. A
    // failed line returns from this helper alone, before any time is run; the calling test carries
    // on with its next statement.
    void Open(const std::string& line, double seconds = 1.5) {
        engine::ScriptResult result = harness->Run({line});
        ASSERT_TRUE(result.ok) << result.message;
        harness->RunGameSeconds(seconds);
    }
    void Tap(const std::string& path, double seconds = 1.5) {
        // The path is pasted between JSON quotes as it stands, so it must hold no quote or
        // backslash.
        Open(R"({"op":"tap","path":")" + path + R"("})", seconds);
    }
    /// Texts cut or off the screen, buttons off it and stand-in pictures, on the screen as it stands.
    void ExpectEveryTextFits(const std::string& screen) {
        screen_checks::ExpectWhole(harness->DumpTree(), screen);
    }
};

class ScreensAtSizeE2ETest : public ScreensE2ETest, public ::testing::WithParamInterface<Size> {};

TEST_P(ScreensAtSizeE2ETest, EveryScreenShowsItsTextsWholeAndOnlyRealArt) {
    // Resized before the home is awaited, so that all the dumps below are taken at this size.
    harness->Resize(GetParam().width, GetParam().height);
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    harness->RunGameSeconds(1.0);
    ExpectEveryTextFits("home");

    Open(R"({"op":"key","name":"Escape"})");
    ASSERT_TRUE(Active("GameplayCanvas/QuitGameView"));
    ExpectEveryTextFits("quit");
    Tap("GameplayCanvas/QuitGameView/Panel/NoButton");

    Tap("GameplayCanvas/HomePanel/TaskButton");
    ExpectEveryTextFits("tasks");
    Open(R"({"op":"key","name":"Escape"})");

    // Shown through the manager rather than by a tap, so the game time that Open would run has to
    // be run here by hand.
    game::GameplayUIManager::Instance()->ShowView<game::SettingView>();
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(Active("GameplayCanvas/SettingView"));
    ExpectEveryTextFits("settings");
    Tap("GameplayCanvas/SettingView/Panel/CloseButton");

    // Longer than the usual 1.5 seconds because Play leaves the home for the board, and the
    // assertion after it looks once instead of polling.
    Tap("GameplayCanvas/HomePanel/PlayButton", 4.0);
    ASSERT_TRUE(Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"));
    ExpectEveryTextFits("board");

    Tap("CoreGameplay/Canvas/StorageMiniView");
    ASSERT_TRUE(Active("CoreGameplay/Canvas/StorageMainView"));
    ExpectEveryTextFits("storage");
    Tap("CoreGameplay/Canvas/StorageMainView/Panel/CloseButton");

    Tap("TopBarCanvas/TopBar/Xp");
    ASSERT_TRUE(Active("GameplayCanvas/XpLevelProgressView"));
    ExpectEveryTextFits("experience");
    Tap("GameplayCanvas/XpLevelProgressView/Panel/Close");

    // A toast asked for at a cell on the board's left edge.
    if (game::ToastMessageHandler* toasts = game::ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation({-123.0f, 400.0f, 0.0f}, nullptr, "Background music disabled");
    // Only 0.3 seconds, to dump the screen soon after the toast was asked for.
    harness->RunGameSeconds(0.3);
    ExpectEveryTextFits("toast");

    // Set before the view is shown, so that the shop opens for a level 5 player, the level the
    // shop script test also saves.
    game::DataManager::SetExperienceLevel(5);
    game::GameplayUIManager::Instance()->ShowView<game::ShopView>();
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(Active("GameplayCanvas/ShopView"));
    ExpectEveryTextFits("shop");
    Tap("GameplayCanvas/ShopView/Panel/CloseButton");

    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // names of the pictures lacking art.
    EXPECT_EQ(engine::SpriteLibrary::PlaceholderNames(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreensAtSizeE2ETest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Gives test names such as 540x960. The x joins the numbers because
                             // GoogleTest accepts no punctuation such as a dash in a parameter
                             // name, and the names must be unique.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The script a person looks at: the real program visits the screens at both
// sizes and leaves a screenshot of each.
TEST(ScreensScriptTest, TheScreensScriptRunsAtBothPhoneSizes) {
    fs::path script = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts/screens.jsonl";
    ASSERT_TRUE(fs::exists(script));
    for (Size size : kSizes) {
        std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        // A new folder for each size, so a screenshot left by the first run cannot satisfy the
        // checks of the second.
        engine::TempFolder data;
        // The cd makes the relative names, save and run.log, land in the temporary folder, where
        // the shots are looked for too. Paths stand in single quotes, so they may hold spaces but
        // no apostrophe. The fixed seed and clock keep runs alike.
        std::string command = "cd '" + data.Path().string() + "' && '" + BLOOMVALE_BINARY +
                              "' --headless --script '" + script.string() + "' --data-dir save --content '" +
                              BLOOMVALE_SOURCE_CONTENT + "' --seed 5 --clock 2024-05-01T08:00:00Z --size " +
                              name + " --settings '" + WriteNoTutorialSettings(data.Path()) +
                              "' > run.log 2>&1";
        // The && in the command makes this zero only when both the cd and the program succeeded.
        ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (data / "run.log");
        for (const char* shot :
             {"screens-terms.png", "screens-home.png", "screens-quit.png", "screens-board.png",
              "screens-orders.png", "screens-storage.png", "screens-xp.png", "screens-levelup.png"}) {
            SCOPED_TRACE(shot);
            // A missing shot counts as 0 bytes and fails here, where file_size alone would throw.
            EXPECT_GT(fs::exists(data / shot) ? fs::file_size(data / shot) : 0u, 1000u);
        }
        engine::json::Value tree =
            engine::json::Parse(*engine::Files::ReadAll((data / "screens-tree.json").string()));
        // Shows that the --size option reached the program: 540 on the first pass, 720 on the
        // second.
        EXPECT_EQ(tree["screen"]["width"], size.width);
    }
}

// A landscape size keeps the portrait layout, letterboxed.
TEST_F(ScreensE2ETest, ALandscapeSizeShowsThePortraitLayoutBetweenBars) {
    harness->Resize(1280, 720);
    // The full height is kept and the width follows from the 9:16 portrait shape: 720 * 9 / 16 =
    // 405.
    EXPECT_EQ(harness->logicalWidth(), 405);
    EXPECT_EQ(harness->logicalHeight(), 720);
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    harness->RunGameSeconds(1.0);
    ExpectEveryTextFits("home at 1280x720");
    engine::ScreenRect play;
    std::string why;
    ASSERT_TRUE(harness->Locate("GameplayCanvas/HomePanel/PlayButton", play, why)) << why;
    // Both edges of the button must lie inside the 405 units of the portrait layout, not the 1280
    // of the window.
    EXPECT_GT(play.x, 0.0f);
    EXPECT_LT(play.x + play.width, 405.0f);
}

}  // namespace
