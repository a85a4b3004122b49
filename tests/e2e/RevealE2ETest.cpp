#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/world/Camera.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/CharacterRevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

class RevealE2ETest : public GameRun {
protected:
    /// Waits for the home with scenario 1 shown; false when it does not come.
    bool StoryAtHome() {
        return RunUntil(
                   [] {
                       game::LumaroManager* story = game::LumaroManager::Instance();
                       return story != nullptr && story->PlayerScenarioLoader()->IsScenarioActive();
                   },
                   30.0) &&
               RunUntil([&] { return Active("GameplayCanvas/HomePanel"); });
    }
    /// Begins the reveal of the player's scenario; done is set when it has ended.
    void BeginReveal(bool& done) {
        game::LumaroManager& story = *game::LumaroManager::Instance();
        game::ScenarioLoader& loader = *story.PlayerScenarioLoader();
        ASSERT_NE(story.RevealHandler(), nullptr);
        story.RevealHandler()->BeginRevealSequence(loader.loadedCharacterScenarioEntity,
                                                   loader.loadedRoomScenarioEntity, [&done] { done = true; });
    }
};

// The end of a scenario in the running game: its reveal over the home, on the shipped stages and content.
TEST_F(RevealE2ETest, TheRevealLightsThePlayersLookUpThenShowsTheRoomAndGivesTheHomeBack) {
    ASSERT_TRUE(StoryAtHome());
    bool done = false;
    BeginReveal(done);
    EXPECT_EQ(game::LumaroEnvironmentHandler::Instance()->ActiveEnvironmentType(),
              game::ENVIRONMENT_TYPE::HOME);
    EXPECT_FALSE(game::GameplayUIManager::GetView<game::TopBar>()->IsActive() &&
                 !game::GameplayUIManager::GetView<game::TopBar>()->IsAnimating());

    harness->RunGameSeconds(2.4);  // the sad clip has ended: darkened
    EXPECT_TRUE(harness->Screenshot(data / "reveal-dark.png"));
    harness->RunGameSeconds(2.6);  // lit up, the stage's light open
    EXPECT_TRUE(harness->Screenshot(data / "reveal-light-up.png"));
    engine::CanvasGroup& home = *game::GameplayUIManager::GetView<game::HomePanel>()->raycaster.Get();
    EXPECT_EQ(home.alpha, 0.0f);  // nothing but the stage while she lights up
    harness->Tap(harness->Inspect(*harness->world().FindByPath("GameplayCanvas/HomePanel/PlayButton"))
                     .rect->Centre());  // the stage keeps the home from taps
    harness->RunGameSeconds(0.5);
    EXPECT_FALSE(Active("CoreGameplay"));
    ASSERT_TRUE(RunUntil([&] { return Active("CharacterRevealStage/RevealCanvas/TapRegion"); }, 8.0));
    TapPath("CharacterRevealStage/RevealCanvas/TapRegion");
    harness->RunGameSeconds(0.1);
    EXPECT_EQ(game::LumaroEnvironmentHandler::Instance()->ActiveEnvironmentType(),
              game::ENVIRONMENT_TYPE::ROOM);
    EXPECT_EQ(home.alpha, 1.0f);  // the room is shown as the home shows it
    harness->RunGameSeconds(3.0);
    EXPECT_TRUE(harness->Screenshot(data / "reveal-room.png"));
    ASSERT_TRUE(RunUntil([&] { return done; }, 15.0));
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(game::GameplayUIManager::GetView<game::TopBar>()->IsActive());
    EXPECT_EQ(harness->world().FindByPath("CharacterRevealStage"), nullptr);
    for (const char* shot : {"reveal-dark.png", "reveal-light-up.png", "reveal-room.png"})
        EXPECT_GT(fs::exists(data / shot) ? fs::file_size(data / shot) : 0u, 1000u) << shot;
}

// The task that plays the reveal puts the top bar away first: the reveal must not bring it back.
TEST_F(RevealE2ETest, ATopBarHiddenWhenTheRevealBeganStaysHiddenAfterIt) {
    ASSERT_TRUE(StoryAtHome());
    game::TopBar& bar = *game::GameplayUIManager::GetView<game::TopBar>();
    bar.HideView();
    ASSERT_TRUE(RunUntil([&] { return !bar.IsActive(); }));
    bool done = false;
    BeginReveal(done);
    ASSERT_TRUE(RunUntil([&] { return Active("CharacterRevealStage/RevealCanvas/TapRegion"); }, 14.0));
    TapPath("CharacterRevealStage/RevealCanvas/TapRegion");
    ASSERT_TRUE(RunUntil([&] { return done; }, 15.0));
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(bar.IsActive());
    EXPECT_FALSE(Active("TopBarCanvas/TopBar"));
}

}  // namespace
