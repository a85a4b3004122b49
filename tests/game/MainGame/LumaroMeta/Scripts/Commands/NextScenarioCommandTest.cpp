/*
 * Checks how finishing a scenario's last task leads into the following scenario. The command looks
 * up the successor of the scenario it ends: content already present starts loading at once,
 * missing content is queued and opened when its download completes, and a successor absent from
 * the catalog gives a warning. In these three cases the callback runs once, inside ExecuteCommand,
 * without waiting for a load or a transfer. UpdateSaveState is a separate step that records the
 * task, unlocks the successor and may pass on a board area.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/NextScenarioCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"
#include "tests/support/AnalyticsRecorder.h"

namespace game {
namespace {

/// Scenario 1's last task, with scenario 1 of the shipped content shown in the player's loader.
class NextScenarioCommandTest : public testing::ShippedStoryWorld {
protected:
    void ShowScenarioOne() {
        manager->LoadScenario(1, true, *player, {}, true);
        // Loading spans several frames, so the helper waits until scenario 1 is reported as open;
        // the commands are meant to leave it.
        ASSERT_TRUE(Await([&] { return manager->PresentlyLoadedIndex() == 1; }));
    }
    std::shared_ptr<NextScenarioCommand> Command() {
        auto command = std::make_shared<NextScenarioCommand>();
        command->taskIndex = 7;
        command->playerData = &save->playerData;
        command->scenarioIndexToEnd = 1;
        command->TargetEntitySaveData = &save->GetScenarioData(1).CharacterSaveData();
        return command;
    }
    std::shared_ptr<const ScenarioAssetDataSO> Entry(int n) { return catalog->GetScenarioData(n); }

    AnalyticsRecorder analytics;
};

TEST_F(NextScenarioCommandTest, ADownloadedSuccessorOpensAndTheTaskGoesOnAsSoonAsItsLoadBegins) {
    Catalog(2, {1, 2});
    ShowScenarioOne();
    bool visited = false;
    // Scenario 2 is opened in the visiting loader beforehand, so the later UNLOADED_IDX check
    // shows that the command emptied that loader.
    visit->LoadScenario(2, false, [&](ScenarioLoader&) { visited = true; });
    ASSERT_TRUE(Await([&] { return visited; }));
    engine::LogCapture log;
    int calls = 0;
    // Sampled inside the callback, because the index changes once the load ends; -1 would remain
    // if the callback never ran.
    int shownWhenCalled = -1;
    Command()->ExecuteCommand([&] {
        ++calls;
        shownWhenCalled = manager->PresentlyLoadedIndex();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shownWhenCalled, 1);  // the load of 2 has begun, not ended
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scenario [2]"));
    EXPECT_TRUE(StoredSave().GetScenarioSaveData(1).IsCompleted);
    EXPECT_EQ(visit->LoadedScenarioIndex(), ScenarioLoader::UNLOADED_IDX);
    EXPECT_NE(std::find(analytics.EventNames().begin(), analytics.EventNames().end(), "Scenario_Complete"),
              analytics.EventNames().end());

    EXPECT_TRUE(Await([&] { return manager->PresentlyLoadedIndex() == 2; }));
    EXPECT_TRUE(player->IsScenarioActive());
    EXPECT_NE(player->commonScenarioDataSO, nullptr);
    EXPECT_NE(player->LoadedRoom(), nullptr);
    // The end of the load must not call back a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(downloader->downloadQueue.empty());
}

TEST_F(NextScenarioCommandTest, AMissingSuccessorIsQueuedAndOpensOnlyWhenItsOwnDownloadCompletes) {
    Catalog(3, {1});
    ShowScenarioOne();
    downloader->DownloadScenario(Entry(3));  // already on its way
    int calls = 0;
    Command()->ExecuteCommand([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Scenario 3 was queued first, so the command's request for 2 is appended behind it and does
    // not jump ahead.
    EXPECT_EQ(downloader->downloadQueue, (std::vector<ScenarioDownloader::Entry>{Entry(3), Entry(2)}));
    // A view that follows downloads, registered after the command's listener.
    std::vector<int> heard;
    auto follower = std::make_shared<std::function<void(const ScenarioDownloader::Entry&)>>(
        [&](const ScenarioDownloader::Entry& entry) { heard.push_back(entry->scenarioIndex); });
    downloader->AddDownloadCompletedListener(follower);
    downloader->ForceHaltCurrentDownload();  // the test stands in for the transfers

    engine::LogCapture log;
    // A listener that ignored which entry completed would open a scenario here. The two frames
    // give a deferred start time to show up.
    downloader->CompleteDownload(Entry(3));
    RunFrames(2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loading Scenario ["));
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);

    downloader->CompleteDownload(Entry(2));
    // No frame has run since the completion, so the load starts from within the listener call
    // itself.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scenario [2]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading After Downloading"));
    EXPECT_EQ(heard, (std::vector<int>{3, 2}));  // not skipped when the command's listener left
    // Two listeners were registered; the command's removes itself once its scenario opens, which
    // leaves the follower.
    EXPECT_EQ(downloader->OnScenarioDownloadCompleted.size(), 1u);
    EXPECT_TRUE(Await([&] { return manager->PresentlyLoadedIndex() == 2; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(NextScenarioCommandTest, TheLastScenarioOfTheCatalogEndsWithAWarningAndCallsBack) {
    // The successor is 1 + 1 = 2, one past the end of a catalog of one.
    Catalog(1, {1});
    ShowScenarioOne();
    engine::LogCapture log;
    int calls = 0;
    Command()->ExecuteCommand([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the catalog has no scenario 2"));
    EXPECT_TRUE(StoredSave().GetScenarioSaveData(1).IsCompleted);
    EXPECT_TRUE(downloader->downloadQueue.empty());
    RunFrames(2);
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
}

TEST_F(NextScenarioCommandTest, TheSaveStepUnlocksTheNextScenarioAndHandsOnABoardAreaOnlyWhenThereIsOne) {
    Catalog(2, {1, 2});
    // Area 0 means there is nothing to hand on: the key must stay absent, not be written as 0.
    // Area 3 must be stored as 3.
    for (int area : {0, 3}) {
        SCOPED_TRACE(area);
        // Removes any value left by an earlier pass or test, which would otherwise satisfy or
        // spoil the HasKey check.
        engine::Prefs::DeleteKey("BoardAreaUnlockId");
        auto common = std::make_shared<CommonScenarioDataSO>();
        common->unlockArea = area;
        player->commonScenarioDataSO = common;
        Command()->UpdateSaveState();
        PlayerData stored = StoredSave();
        // The second pass repeats the step on the same save, so unlocking 2 and recording task 7
        // again must change nothing: the hash is a set and stays {7}.
        EXPECT_EQ(stored.UnlockedScenarioIndex(), 2);
        EXPECT_TRUE(stored.GetScenarioSaveData(2).IsUnlocked);
        EXPECT_EQ(stored.GetScenarioSaveData(1).CharacterSaveData().PlayerProgressHash(), (std::set<int>{7}));
        EXPECT_EQ(engine::Prefs::HasKey("BoardAreaUnlockId"), area != 0);
        if (area != 0) {
            EXPECT_EQ(engine::Prefs::GetInt("BoardAreaUnlockId"), 3);
        }
    }
}

}  // namespace
}  // namespace game
