/*
 * Starts the story as the game does and checks which scenario ends up showing for a fresh save,
 * saves inside and beyond the catalog, missing packs and an empty catalog. The manager is live
 * from the first frame, so saves and content have to be prepared before any frame runs. Waiting
 * for the loading report then drives the whole start, from building the catalog to showing a
 * scenario. Later tests go on from that state with queued loads, visits to the board and day
 * changes.
 */
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/TempFolder.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/MetaInteractor.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The start-up's story manager, switched on as the start-up list does, over
/// the shipped packs or a copy lacking some of them.
class StoryStartTest : public testing::ShippedStoryWorld {
protected:
    // Passing true enables the manager during construction, but the story begins only when frames
    // run. That leaves derived constructors and test bodies time to set up the save and the
    // content source.
    explicit StoryStartTest(fs::path content = ShippedContent()) : ShippedStoryWorld(content, true) {}

    // Writes the save straight to the preferences, under the key that StoredSave reads, with every
    // scenario up to the given one unlocked. It has to come before AwaitLoadingDone, as the start
    // picks its scenario from this save.
    void SaveAt(int scenario) {
        PlayerData data;
        data.unlockedScenarioIndex = scenario;
        for (int n = 1; n <= scenario; ++n)
            data.GetScenarioSaveData(n).IsUnlocked = true;
        engine::Prefs::SetString("CharacterSaveKey", engine::json::Value(data).dump());
    }

    /// Runs until the manager reports its loading done; false on a time-out.
    /// Fails when it is reported before the chosen scenario shows.
    bool AwaitLoadingDone() {
        // Await evaluates the predicate once more for its return value, so a failed check in here
        // can be reported twice.
        return Await([&] {
            if (!loading->loaded) return false;
            EXPECT_TRUE(player->IsScenarioActive()) << "loading reported done before the story showed";
            return true;
        });
    }
};

TEST_F(StoryStartTest, AFreshStartShowsScenarioOneWithItsRecordsSavedThenReportsItsLoadingDone) {
    engine::LogCapture log;
    // The index is static and may hold a value from an earlier test. Setting it to 0 makes the 1
    // found later proof that this start wrote it.
    GameManager::MetaScenarioIndex = 0;
    ASSERT_TRUE(AwaitLoadingDone());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "All SCENARIOASSET DATA LOADED -> 2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scenario [1]"));
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
    EXPECT_EQ(GameManager::MetaScenarioIndex, 1);
    EXPECT_EQ(manager->currentScenarioLoader.Get(), player);
    EXPECT_NE(manager->ActiveCharacter(), nullptr);
    EXPECT_NE(manager->ActiveRoom(), nullptr);
    EXPECT_TRUE(downloader->downloadQueue.empty());
    // The stored save is compared, not the live one: by the time loading is reported done, the
    // records must already be written with the hashes of the loaded task lists.
    PlayerData stored = StoredSave();
    EXPECT_EQ(stored.GetScenarioSaveData(1).RoomSaveData().associatedTasksIdHash,
              player->loadedRoomScenarioEntity->TasksDataSO()->versionHashId);
    EXPECT_EQ(stored.GetScenarioSaveData(1).CharacterSaveData().associatedTasksIdHash,
              player->loadedCharacterScenarioEntity->TasksDataSO()->versionHashId);
    EXPECT_FALSE(stored.GetScenarioSaveData(1).RoomSaveData().GetSavedState().empty());
}

struct SavedScenarioCase {
    int saved;
    int shown;
};

class SavedScenarioTest : public StoryStartTest, public ::testing::WithParamInterface<SavedScenarioCase> {};

TEST_P(SavedScenarioTest, TheSavedScenarioIsShownWithinTheCatalog) {
    SaveAt(GetParam().saved);
    ASSERT_TRUE(AwaitLoadingDone());
    EXPECT_EQ(manager->PresentlyLoadedIndex(), GetParam().shown);
    EXPECT_EQ(GameManager::MetaScenarioIndex, GetParam().shown);
}

// A save at 2 is shown as it is. A save at 5 lies beyond the two shipped scenarios and is brought
// down to the last one, 2.
INSTANTIATE_TEST_SUITE_P(Saves, SavedScenarioTest,
                         ::testing::Values(SavedScenarioCase{2, 2}, SavedScenarioCase{5, 2}));

class MissingScenarioTwoTest : public StoryStartTest {
protected:
    // Only the world pack is left out. The catalog file still lists scenario 2, so it is known to
    // the game but not on the device.
    MissingScenarioTwoTest() : StoryStartTest(ContentWithout({"scenario2_world.pack"})) {}
};

TEST_F(MissingScenarioTwoTest, AScenarioNotOnTheDeviceIsFetchedFirstWhileTheOneBelowShows) {
    SaveAt(2);
    engine::LogCapture log;
    ASSERT_TRUE(AwaitLoadingDone());
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Requesting scenario [2], Is downloaded [False]"));
    // Stops the test here if nothing was queued, because the next line reads the front of the
    // queue.
    ASSERT_FALSE(downloader->downloadQueue.empty());
    EXPECT_EQ(downloader->downloadQueue.front(), catalog->GetScenarioData(2));
    EXPECT_EQ(StoredSave().UnlockedScenarioIndex(), 2);  // the player keeps their place
}

class NothingOnTheDeviceTest : public StoryStartTest {
protected:
    // With both world packs gone there is no lower scenario to show meanwhile, so the start has to
    // wait for a download. The address is set in the constructor body because the base constructor
    // adds the asset manager that Instance returns.
    NothingOnTheDeviceTest()
        : StoryStartTest(ContentWithout({"scenario1_world.pack", "scenario2_world.pack"})) {
        // The packs are offered by a content source of the shipped folder.
        AssetManagerAddressed::Instance()->SetRemoteURL((ShippedContent() / "Packs").string());
    }
};

TEST_F(NothingOnTheDeviceTest, TheStartWaitsForThePlayersScenarioAndShowsItOnceFetched) {
    ASSERT_TRUE(AwaitLoadingDone());
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
    // A fresh save needs scenario 1 only, so the start ends once that one is fetched and does not
    // wait for scenario 2.
    EXPECT_TRUE(catalog->GetScenarioData(1)->isDownloaded);
    EXPECT_FALSE(catalog->GetScenarioData(2)->isDownloaded);
}

class EmptyContentStartTest : public StoryStartTest {
protected:
    EmptyContentStartTest() : StoryStartTest(Empty()) {}
    // The folder is static so that it outlives this call and the returned path stays usable
    // throughout the test. The catalog written here is well formed but lists nothing, so reading
    // it works and only the scenarios are lacking.
    static fs::path Empty() {
        static engine::TempFolder folder;
        fs::create_directories(folder / "Packs");
        std::ofstream(folder / "Packs" / "catalog.json") << R"({"version": 1, "packs": {}, "addresses": {}})";
        return folder.Path();
    }
};

TEST_F(EmptyContentStartTest, AnEmptyCatalogLetsTheGameGoOnWithoutAStory) {
    engine::LogCapture log;
    // AwaitLoadingDone cannot be used here: it fails the test when no scenario is active, and with
    // an empty catalog none ever is.
    ASSERT_TRUE(Await([&] { return loading->loaded; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The scenario catalog is empty"));
    EXPECT_EQ(player->LoadedScenarioIndex(), ScenarioLoader::UNLOADED_IDX);
    // Leaving the board has nothing to show.
    manager->GetComponent<MetaInteractor>()->OnCoreGameplayExit();
    EXPECT_FALSE(player->IsScenarioActive());
}

TEST_F(StoryStartTest, LoadsAskedWhileOneRunsWaitForItInTurn) {
    ASSERT_TRUE(AwaitLoadingDone());
    engine::LogCapture log;
    std::vector<std::string> order;
    // All three loads are asked for without a frame in between, so the first is still running when
    // the others arrive. The callback records whether the story is active at that moment; "2 1"
    // means scenario 2 with the story showing.
    manager->LoadScenario(
        2, true, *player, [&] { order.push_back("2 " + std::to_string(player->IsScenarioActive())); }, true);
    // The same scenario again, and back to 1: neither may see a half-loaded loader.
    manager->LoadScenario(
        2, true, *player, [&] { order.push_back("2 again"); }, true);
    manager->LoadScenario(
        1, true, *player, [&] { order.push_back("1"); }, true);
    EXPECT_TRUE(manager->IsLoadingScenario());
    ASSERT_TRUE(Await([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"2 1", "2 again", "1"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scenario [1] waits for the load in progress"));
    EXPECT_FALSE(manager->IsLoadingScenario());
    // The last request decides the final state, although scenario 2 was loaded in between.
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
    EXPECT_TRUE(player->IsScenarioActive());
}

TEST_F(StoryStartTest, TheBoardHidesTheStoryAndLeavingItShowsItAgain) {
    ASSERT_TRUE(AwaitLoadingDone());
    manager->OnGameplayStart();
    EXPECT_FALSE(player->IsScenarioActive());
    EXPECT_EQ(manager->ActiveRoom(), nullptr);
    GameManager::MetaScenarioIndex = 0;
    // No frame runs before the checks, so the hidden scenario is shown again within this call,
    // without a new load. The index, set to 0 above, has to be put back to 1 as well.
    manager->GetComponent<MetaInteractor>()->OnCoreGameplayExit();
    EXPECT_TRUE(player->IsScenarioActive());
    EXPECT_NE(manager->ActiveRoom(), nullptr);
    EXPECT_EQ(GameManager::MetaScenarioIndex, 1);
    EXPECT_TRUE(catalog->checkRoutine.Running());  // a download may have ended on the board
}

TEST_F(StoryStartTest, ANewPlayDaySendsTheShownScenarioAndItsHighestDoneTask) {
    ASSERT_TRUE(AwaitLoadingDone());
    engine::LogCapture log;
    TimeHandler::RaiseOnDayChange();  // no day count kept in this world: 0
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MetaProgressByDays:0:1:0"));
    // The room has reached task 5 and the character task 3; the higher of the two is sent, so day
    // 4 in scenario 1 gives 4:1:5.
    save->GetScenarioData(1).RoomSaveData().UpdatePlayerProgress(5);
    save->GetScenarioData(1).CharacterSaveData().UpdatePlayerProgress(3);
    manager->OnDayChange(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MetaProgressByDays:4:1:5"));
}

}  // namespace
}  // namespace game
