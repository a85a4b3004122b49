#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/world/Camera.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/CharacterRevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

using RevealE2ETest = GameRun;

// The end of a scenario in the running game: its reveal over the home, on the shipped stages and content.
TEST_F(RevealE2ETest, TheRevealLightsThePlayersLookUpThenShowsTheRoomAndGivesTheHomeBack) {
    ASSERT_TRUE(RunUntil(
        [] {
            game::LumaroManager* story = game::LumaroManager::Instance();
            return story != nullptr && story->PlayerScenarioLoader()->IsScenarioActive();
        },
        30.0));
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    game::LumaroManager& story = *game::LumaroManager::Instance();
    game::ScenarioLoader& loader = *story.PlayerScenarioLoader();
    ASSERT_NE(story.RevealHandler(), nullptr);
    bool done = false;
    story.RevealHandler()->BeginRevealSequence(loader.loadedCharacterScenarioEntity,
                                               loader.loadedRoomScenarioEntity, [&] { done = true; });
    EXPECT_EQ(game::LumaroEnvironmentHandler::Instance()->ActiveEnvironmentType(),
              game::ENVIRONMENT_TYPE::HOME);
    EXPECT_FALSE(game::GameplayUIManager::GetView<game::TopBar>()->IsActive() &&
                 !game::GameplayUIManager::GetView<game::TopBar>()->IsAnimating());

    harness->RunGameSeconds(2.4);  // the sad clip has ended: darkened
    EXPECT_TRUE(harness->Screenshot(data / "reveal-dark.png"));
    harness->RunGameSeconds(2.6);  // lit up, the stage's light open
    EXPECT_TRUE(harness->Screenshot(data / "reveal-light-up.png"));
    harness->Tap(harness->Inspect(*harness->world().FindByPath("GameplayCanvas/HomePanel/PlayButton"))
                     .rect->Centre());  // the stage keeps the home from taps
    harness->RunGameSeconds(0.5);
    EXPECT_FALSE(Active("CoreGameplay"));
    ASSERT_TRUE(RunUntil([&] { return Active("CharacterRevealStage/RevealCanvas/TapRegion"); }, 8.0));
    TapPath("CharacterRevealStage/RevealCanvas/TapRegion");
    harness->RunGameSeconds(0.1);
    EXPECT_EQ(game::LumaroEnvironmentHandler::Instance()->ActiveEnvironmentType(),
              game::ENVIRONMENT_TYPE::ROOM);
    harness->RunGameSeconds(3.0);
    EXPECT_TRUE(harness->Screenshot(data / "reveal-room.png"));
    ASSERT_TRUE(RunUntil([&] { return done; }, 15.0));
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(game::GameplayUIManager::GetView<game::TopBar>()->IsActive());
    EXPECT_EQ(harness->world().FindByPath("CharacterRevealStage"), nullptr);
    for (const char* shot : {"reveal-dark.png", "reveal-light-up.png", "reveal-room.png"})
        EXPECT_GT(fs::exists(data / shot) ? fs::file_size(data / shot) : 0u, 1000u) << shot;
}

}  // namespace
