#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/KeptFrameCheck.h"

namespace {

constexpr const char* kPlay = "GameplayCanvas/HomePanel/PlayButton";
constexpr const char* kBack = "CoreGameplay/BoardCanvas/GameplayView/BackButton";
constexpr const char* kQuit = "GameplayCanvas/QuitGameView";

/// The whole game, headless at 540×960, from an empty data folder: the home,
/// the way to the board and back, the back key at the home.
class HomeE2ETest : public GameRun {
protected:
    /// The home is in front and takes taps.
    bool HomeReady() {
        game::HomePanel* home = game::GameplayUIManager::GetView<game::HomePanel>();
        return home != nullptr && home->IsActive() && home->IsInputOn() &&
               !Active("GlobalCanvas/TransitionView");
    }
    bool Run(const std::string& line) { return harness->Run({line}).ok; }
    bool Tap(const std::string& path) { return Run(R"({"op":"tap","path":")" + path + R"("})"); }
    bool BackKey() { return Run(R"({"op":"key","name":"Escape"})"); }
    /// Screenshots go to BLOOMVALE_SHOTS when it is set, so they can be looked at.
    std::filesystem::path Shot(const std::string& name) {
        const char* folder = std::getenv("BLOOMVALE_SHOTS");
        std::filesystem::path file = (folder != nullptr ? std::filesystem::path(folder) : data.Path()) / name;
        EXPECT_TRUE(harness->Screenshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << name;  // a drawn screen, not a blank one
        return file;
    }
};

TEST_F(HomeE2ETest, PlayEntersTheBoardAndTheBackKeyWithTheBackButtonLeavesItOnce) {
    ASSERT_TRUE(RunUntil([&] { return HomeReady(); }));
    Shot("home.png");
    ASSERT_TRUE(Tap(kPlay));
    ASSERT_TRUE(RunUntil([&] { return Active(kBack) && !Active("GlobalCanvas/TransitionView"); }, 10.0));
    Shot("board.png");

    int exits = 0;
    engine::Subscription counted = game::GameManager::Instance()->coreGameplayExit.Add([&] { ++exits; });
    // The back button and the back key in the same frame.
    game::GameplayView* screen = game::CoreUIManager::GetView<game::GameplayView>();
    ASSERT_NE(screen, nullptr);
    screen->backButton.Get()->Press();
    game::StackHandler::Instance()->OnBackButtonClick();
    ASSERT_TRUE(RunUntil([&] { return HomeReady(); }, 5.0));
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(harness->world().FindByPath("CoreGameplay"), nullptr);
    EXPECT_FALSE(game::GameManager::IsCoreGameplayActive());

    // The back button's exit brings the task popup over the home: closed first, so Play takes the tap.
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/TaskView"); }, 3.0));
    ASSERT_TRUE(BackKey());
    ASSERT_TRUE(RunUntil([&] { return !Active("GameplayCanvas/TaskView") && HomeReady(); }, 3.0));

    // The board again, left by a scripted tap on its back button: the home
    // comes back with the task popup, which the back key closes.
    ASSERT_TRUE(Tap(kPlay));
    ASSERT_TRUE(RunUntil([&] { return Active(kBack) && !Active("GlobalCanvas/TransitionView"); }, 10.0));
    ASSERT_TRUE(Tap(kBack));
    ASSERT_TRUE(RunUntil([&] { return HomeReady(); }, 5.0));
    EXPECT_EQ(exits, 2);
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/TaskView"); }, 2.0));
    ASSERT_TRUE(BackKey());
    ASSERT_TRUE(RunUntil([&] { return !Active("GameplayCanvas/TaskView"); }, 2.0));

    // At the home the back key asks to quit, and a second closes the question.
    ASSERT_TRUE(BackKey());
    EXPECT_TRUE(Active(kQuit));
    ASSERT_TRUE(BackKey());
    EXPECT_TRUE(RunUntil([&] { return !Active(kQuit); }, 2.0));
}

TEST_F(HomeE2ETest, TheTopBarShowsAnInfiniteEnergyWindowAndALevelUpReadyToClaim) {
    ASSERT_TRUE(RunUntil([&] { return HomeReady(); }));
    // Granted now, the window shows from the next check: here the return from the background.
    game::DataManager::Instance()->AddRewardValue("InfiniteEnergy", 600, true);
    ASSERT_TRUE(Run(R"({"op":"pause"})"));
    ASSERT_TRUE(Run(R"({"op":"focus"})"));
    harness->RunGameSeconds(2.0);
    EXPECT_TRUE(Active("TopBarCanvas/TopBar/InfiniteEnergy"));
    EXPECT_FALSE(Active("TopBarCanvas/TopBar/Energy"));
    // The points for the next level complete: the counter says a level-up waits.
    EXPECT_FALSE(Active("TopBarCanvas/TopBar/Xp/Ready"));
    game::ExperienceLevelManager* levels = game::ExperienceLevelManager::Instance();
    game::DataManager::Instance()->AddRewardValue(
        "XP Point", levels->GetExperiencePoints(game::DataManager::ExperienceLevel()), true);
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(Active("TopBarCanvas/TopBar/Xp/Ready"));
    Shot("top-bar-infinite-and-level-up.png");
}

TEST_F(HomeE2ETest, SettingsPopupIsDrawnOverTheHome) {
    ASSERT_TRUE(RunUntil([&] { return HomeReady(); }));
    game::SettingView* settings = game::GameplayUIManager::GetView<game::SettingView>();
    ASSERT_NE(settings, nullptr);
    settings->ShowView();
    ASSERT_TRUE(RunUntil([&] { return settings->IsActive(); }, 2.0));
    harness->RunGameSeconds(1.0);  // past its opening animation
    Shot("settings.png");
    ASSERT_TRUE(BackKey());
    EXPECT_TRUE(RunUntil([&] { return !settings->IsActive(); }, 2.0));
}

// The idle home, played frame by frame for longer than the Play button's shine
// cycle: a painter that keeps its last image must match a whole redraw on
// every frame, and the home's small motions (the figure's idle, the button's
// pulse, the swept shine) must never cost a whole repaint.
TEST_F(HomeE2ETest, KeptFramesOfTheIdleHomeEqualWholeFramesAndRepaintOnlyWhatMoves) {
    ASSERT_TRUE(RunUntil([&] { return HomeReady(); }));
    engine::OffscreenPainter kept(540, 960);
    engine::OffscreenPainter whole(540, 960);
    kept.SetKeepFrames(true);
    harness->DrawFrame(kept);
    int wholeRepaints = 0;
    long long repainted = 0;
    constexpr int kFrames = 200;  // over three seconds: a whole shine cycle
    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_EQ(StepAndCompareKeptWithWhole(*harness, kept, whole), 0) << "frame " << frame;
        if (kept.LastRepaintPixels() >= 540 * 960) ++wholeRepaints;
        repainted += kept.LastRepaintPixels();
    }
    EXPECT_EQ(wholeRepaints, 0);
    EXPECT_GT(repainted, 0);  // the home moves, and what moves is repainted
}

}  // namespace
