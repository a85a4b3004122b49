/*
 * Runs the game's startup in process and follows it to the home, then either into the board and
 * back or through a restart. The first test listens in on the loader's progress, checks the order
 * of the managers, and then plays a short round in which an order is served for coins. The second
 * keeps weak handles to the old singletons, restarts, and checks that they died and new ones took
 * their place. Both wait by stepping the game until a condition holds, so each wait also advances
 * the state the next step depends on.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Managers/ManagerLoader.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"

namespace {

/// The game's own scenes, run headless from an empty data folder.
class StartupE2ETest : public GameRun {
protected:
    // Both halves are needed: the home panel can be active while the transition still covers it.
    bool AtHome() { return Active("GameplayCanvas/HomePanel") && !Active("GlobalCanvas/TransitionView"); }
};

TEST_F(StartupE2ETest, EmptyDataFolderLoadsEveryManagerInOrderFillsTheBarAndLandsOnTheHome) {
    game::ManagerLoader* loader = game::ManagerLoader::Instance();
    ASSERT_NE(loader, nullptr);
    std::vector<float> progress;
    // Copied before the callback is replaced, so that the wrapper can record each value and still
    // pass it on; without that the loading screen would get no progress.
    std::function<void(float)> screen = loader->onLoadingAction;  // the loading screen's, installed already
    ASSERT_TRUE(screen);
    loader->onLoadingAction = [&progress, screen](float value) {
        progress.push_back(value);
        screen(value);
    };
    EXPECT_TRUE(Active("GlobalCanvas/LoadingView"));

    ASSERT_TRUE(RunUntil([&] { return AtHome(); }));
    EXPECT_FALSE(Active("GlobalCanvas/LoadingView"));
    // Equal neighbours pass, a step backwards does not. An empty list also counts as sorted, so
    // the next line rules that out before front and back are read.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    ASSERT_FALSE(progress.empty());
    EXPECT_GE(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(loader->LastProgress(), 1.0f);

    std::vector<std::string> names;
    for (const engine::Weak<game::ManagerInstanceLoader>& entry : loader->managers) {
        // The loader holds weak handles, so an entry whose object was destroyed reads as null. The
        // assertion stops the test before the lines below use it.
        ASSERT_NE(entry.Get(), nullptr);
        EXPECT_TRUE(entry.Get()->loaded) << entry.Get()->gameObject().name();
        EXPECT_TRUE(entry.Get()->gameObject().activeSelf());
        names.push_back(entry.Get()->gameObject().name());
    }
    // True only when both names are in the list and the first stands earlier, so a missing manager
    // fails the check instead of passing unnoticed.
    auto before = [&](const std::string& first, const std::string& second) {
        auto a = std::find(names.begin(), names.end(), first),
             b = std::find(names.begin(), names.end(), second);
        return a != names.end() && b != names.end() && a < b;
    };
    EXPECT_EQ(names.front(), "GlobalDataSavingManager");  // before any writer
    EXPECT_TRUE(before("ServerDateTimeHandler", "TimeHandler"));
    EXPECT_TRUE(before("TimeHandler", "TimeBasedAnalyticsHandler"));
    EXPECT_TRUE(before("DataManager", "MainDataManager"));
    EXPECT_TRUE(before("SceneManager", "ApplicationUpdateManager"));
    EXPECT_NE(engine::SceneManager::GetSceneByBuildIndex(game::SceneManager::kSecondScene), nullptr);
    EXPECT_EQ(game::DataManager::Coin(), 100);  // a new player's wallet, saved
    EXPECT_FALSE(harness->DumpPrefs().empty());

    // The wallet strip stands over the home with the wallet's values.
    engine::json::Value tree = harness->DumpTree();
    // Stays empty when the dump has no such object or the object has no text, and the comparison
    // with 100 then fails.
    std::string coins;
    for (const engine::json::Value& object : tree["objects"]) {
        if (object["path"] == "TopBarCanvas/TopBar/Coin/Amount" && object.contains("text")) {
            coins = object["text"].get<std::string>();
        }
    }
    EXPECT_EQ(coins, "100");

    const std::filesystem::path shot = data / "home.png";
    EXPECT_TRUE(harness->Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);

    // Play enters the board; its back button brings the home back.
    harness->RunGameSeconds(game::HomePanel::kInputDelaySeconds + 0.1);  // the home ignores early taps
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }, 5.0));
    EXPECT_TRUE(game::GameManager::IsCoreGameplayActive());
    // The starting board already holds the first order's items: serving it pays into the wallet.
    const std::string serve = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve";
    // Polled rather than tapped at once, as the serve button need not be active in the frame the
    // board appears.
    ASSERT_TRUE(RunUntil([&] { return Active(serve); }, 5.0));
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":")" + serve + R"("})"}).ok);
    // Any amount above the starting 100 shows that the order paid; the size of the reward is left
    // open.
    ASSERT_TRUE(RunUntil([&] { return game::DataManager::Coin() > 100; }, 5.0));
    // The back button is locked while the serve runs (it stays in sight), then takes presses again.
    EXPECT_TRUE(Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"));
    // Being active is not enough here, since the button stays in sight while locked, so the view
    // itself is asked. The view is fetched anew at each poll and a null one counts as not ready.
    ASSERT_TRUE(RunUntil(
        [&] {
            game::GameplayView* screen = game::CoreUIManager::GetView<game::GameplayView>();
            return screen != nullptr && screen->IsBackButtonOn();
        },
        10.0));
    ASSERT_TRUE(
        harness->Run({R"({"op":"tap","path":"CoreGameplay/BoardCanvas/GameplayView/BackButton"})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 5.0));
    // The board's root must be gone from the world, not merely hidden behind the home.
    EXPECT_EQ(harness->world().FindByPath("CoreGameplay"), nullptr);
}

TEST_F(StartupE2ETest, RestartComesBackThroughSceneTwoWithEverySingletonRegisteredAnew) {
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }));
    // Weak handles read as null once their object is destroyed. Plain pointers would dangle after
    // the restart, and a new object could even reuse an old address.
    engine::Weak<game::GameManager> oldGame = game::GameManager::Instance();
    engine::Weak<game::MainDataManager> oldSaves = game::MainDataManager::Instance();
    engine::Weak<game::StackHandler> oldStack = game::StackHandler::Instance();
    // A marker that differs from the 60 expected after the restart, so a value carried over would
    // show.
    game::GameManager::MetaCurrentTaskCost = 50;
    game::SceneManager::Instance()->RestartGame();

    bool sawRestartScene = false;  // the restart scene lives for a frame: look at every one
    // Gives up after 60 * 15 = 900 frames. Reaching the home cannot end the loop alone, because
    // the old home is still up when it starts; the restart scene must have been seen first.
    for (int frame = 0; frame < 60 * 15 && !(sawRestartScene && AtHome()); ++frame) {
        harness->Step();
        // The |= keeps the sighting once made, although the scene is gone again in later frames.
        sawRestartScene |=
            engine::SceneManager::GetSceneByBuildIndex(game::SceneManager::kRestartScene) != nullptr;
    }
    ASSERT_TRUE(sawRestartScene);
    ASSERT_TRUE(AtHome());
    EXPECT_EQ(oldGame.Get(), nullptr);
    EXPECT_EQ(oldSaves.Get(), nullptr);
    EXPECT_EQ(oldStack.Get(), nullptr);
    // Together with the null handles above, this shows that the singletons were replaced and not
    // just kept or lost.
    EXPECT_NE(game::GameManager::Instance(), nullptr);
    EXPECT_NE(game::MainDataManager::Instance(), nullptr);
    EXPECT_NE(game::StackHandler::Instance(), nullptr);
    EXPECT_EQ(game::GameManager::MetaCurrentTaskCost,
              60);                              // not the 50 from before: the first task's cost again
    EXPECT_EQ(game::DataManager::Coin(), 100);  // the store stayed
    // The restart scene is only a passage and must not stay loaded beside the home.
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(game::SceneManager::kRestartScene), nullptr);
}

}  // namespace
