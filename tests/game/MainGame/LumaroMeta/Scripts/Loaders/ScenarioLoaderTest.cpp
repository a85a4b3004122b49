/*
 * Loads scenarios from the shipped packs and checks what a finished load leaves behind: entities
 * in the world, task commands, stored save records and the dialogue asset. Loads take several
 * frames, so the tests run frames until the completion callback has come and then look at the
 * loader. Switching to another scenario, asking again for the same one and falling back from an
 * unreadable one are followed through that same callback. The player's and the visit loader share
 * one dialogue manager, so a visit must not disturb the player's dialogue.
 */
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/EntityLoadStep.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

/// The player's loader over the shipped packs.
class ScenarioLoaderTest : public testing::ShippedStoryWorld {
protected:
    // True means that the callback came in time, not that scenario n is the one loaded: in the
    // fallback test Load(3) is true while scenario 2 is in. The callback refers to the local flag,
    // so the wait has to happen before this function returns.
    bool Load(int n) {
        bool done = false;
        player->LoadScenario(n, true, [&](ScenarioLoader&) { done = true; });
        return Await([&] { return done; });
    }
};

TEST_F(ScenarioLoaderTest, AScenarioLoadsItsEntitiesWithCommandsAndRepairedSavesThenItsCommonTasks) {
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(player->LoadedScenarioIndex(), 1);
    ASSERT_NE(player->LoadedCharacter(), nullptr);
    ASSERT_NE(player->LoadedRoom(), nullptr);
    ASSERT_NE(player->commonScenarioDataSO, nullptr);
    EXPECT_EQ(player->UnlockAreaIndex(), 2);
    // Read from the preference store instead of the live save object, so the checks below also
    // prove that the repaired records were written out.
    PlayerData stored = StoredSave();
    for (const std::shared_ptr<const ScenarioEntitySO>& entity :
         {player->loadedRoomScenarioEntity, player->loadedCharacterScenarioEntity}) {
        SCOPED_TRACE(entity->name);
        // The loop covers the room and the character, and each has its own record within scenario
        // 1's save; the pointer comparison picks the matching one.
        const EntitySaveData& record = entity == player->loadedRoomScenarioEntity
                                           ? stored.GetScenarioSaveData(1).RoomSaveData()
                                           : stored.GetScenarioSaveData(1).CharacterSaveData();
        // The hash ties a record to the task list it was made for. Together with one saved state
        // for each default slot, it shows that the record fits the loaded entity.
        EXPECT_EQ(record.associatedTasksIdHash, entity->TasksDataSO()->versionHashId);
        EXPECT_EQ(record.GetSavedState().size(), entity->AssetsDataSO()->DefaultStateItemsData().size());
        for (const std::shared_ptr<TaskDataSO>& task : entity->TasksDataSO()->tasks)
            EXPECT_NE(task->TaskCommand, nullptr) << task->taskTitle;
        // The saved look shows.
        for (const ItemData& slot : entity->AssetsDataSO()->DefaultStateItemsData())
            EXPECT_TRUE(entity->InstantiatedEntity()
                            ->allLumaroItems.at(slot.LumaroAssetId().Id())
                            ->GetInstantiatedItem(nullptr)
                            ->IsSet);
    }
    for (const std::shared_ptr<TaskDataSO>& task : player->commonScenarioDataSO->TasksDataSO()->tasks)
        EXPECT_NE(task->TaskCommand, nullptr) << task->taskTitle;

    // The same scenario again answers at once.
    int again = 0;
    // No frame runs between this call and the check, so the callback has to come from inside
    // LoadScenario itself.
    player->LoadScenario(1, true, [&](ScenarioLoader&) { ++again; });
    EXPECT_EQ(again, 1);

    // Another scenario first takes the old one out of the world and releases every part of it
    // before any part of the new one arrives.
    std::shared_ptr<const ScenarioEntitySO> oldRoom = player->loadedRoomScenarioEntity;
    engine::LogCapture log;
    ASSERT_TRUE(Load(2));
    EXPECT_EQ(oldRoom->InstantiatedEntity(), nullptr);
    EXPECT_EQ(player->LoadedScenarioIndex(), 2);
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries())
        lines.push_back(entry.text);
    // A line that was not logged gives lines.size(), which is past every real position. A missing
    // release line therefore fails the less-than check below instead of passing unnoticed.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    // Either part may finish first, so the earlier of the two arrivals is the limit that all
    // releases have to beat.
    const auto firstArrival = std::min(at("Character load complete"), at("Room load complete"));
    for (const char* released : {"Releasing char1", "Releasing char1_animations_data", "Releasing room1",
                                 "Releasing scenario1_common_data"}) {
        SCOPED_TRACE(released);
        EXPECT_LT(at(released), firstArrival);
    }
}

TEST_F(ScenarioLoaderTest, AWaitForTheLoadRunsOnceThePartsAreInAndTheSaveTellsWhetherTheScenarioIsDone) {
    EXPECT_FALSE(player->IsPresentScenarioCompleted());  // nothing loaded
    bool loaded = false;
    int waited = 0;
    player->LoadScenario(1, true, [&](ScenarioLoader&) { loaded = true; });
    // Registered while the load runs, so it is held back and must then run once for the whole
    // load, not once for each part.
    player->WaitForLoadCompletion([&] { ++waited; });
    EXPECT_EQ(waited, 0);  // the parts are still being read
    ASSERT_TRUE(Await([&] { return loaded; }));
    EXPECT_EQ(waited, 1);
    player->WaitForLoadCompletion([&] { ++waited; });  // everything in: at once
    EXPECT_EQ(waited, 2);

    EXPECT_FALSE(player->IsPresentScenarioCompleted());
    // The answer follows the live save, so the change shows without loading the scenario again.
    save->GetScenarioData(1).IsCompleted = true;
    EXPECT_TRUE(player->IsPresentScenarioCompleted());
}

TEST_F(ScenarioLoaderTest, ARepeatedItemIdIsLoggedAndTheFirstAssetStays) {
    ASSERT_TRUE(Load(1));
    // Copying the asset object keeps the extra entry added below out of the loader's own list,
    // while the instantiated entity is still the shared one.
    ScenarioEntitySO twin = *player->loadedCharacterScenarioEntity;  // the same entity in the scene
    const std::size_t items = twin.GetInstantiatedItem()->allLumaroItems.size();
    const std::string id = twin.entityAssets.front()->ItemId().Id();
    // The first asset is listed a second time, so its id comes up twice. SetUp has to report that
    // and go on, leaving the item map at its former size.
    twin.entityAssets.push_back(twin.entityAssets.front());
    engine::LogCapture log;
    EntityLoadStep::SetUp(twin, save->GetScenarioData(1).CharacterSaveData(), "character");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate item id found in character assets " + id));
    EXPECT_EQ(twin.GetInstantiatedItem()->allLumaroItems.size(), items);
}

TEST_F(ScenarioLoaderTest, ADialogueLoadHandsTheAssetToTheDialogueManagerAndAVisitWithoutOneLeavesIt) {
    DialogueManager& dialogues = Spawn<DialogueManager>("DialogueManager");
    ASSERT_TRUE(Load(1));
    ASSERT_NE(player->loadedDialogue, nullptr);
    ASSERT_EQ(dialogues.presentDialogueAsset, player->loadedDialogue);
    EXPECT_EQ(dialogues.presentDialogueAsset->name, "dialogue1");
    EXPECT_NO_THROW(dialogues.GetCurrentDialogueTree("T_1"));

    bool visited = false;
    // With false as the second argument this load brings no dialogue of its own. The manager must
    // keep dialogue1 for the player, although the visit shows scenario 2.
    visit->LoadScenario(2, false, [&](ScenarioLoader&) { visited = true; });
    ASSERT_TRUE(Await([&] { return visited; }));
    EXPECT_EQ(visit->loadedDialogue, nullptr);
    EXPECT_EQ(dialogues.presentDialogueAsset->name, "dialogue1");

    ASSERT_TRUE(Load(2));
    EXPECT_EQ(dialogues.presentDialogueAsset->name, "dialogue2");
    EXPECT_NO_THROW(dialogues.GetCurrentDialogueTree("Initial"));
    // Unloading clears the asset and its load handle together, so no handle of a finished load
    // stays behind.
    player->UnloadScenario();
    EXPECT_EQ(player->loadedDialogue, nullptr);
    EXPECT_EQ(player->GetComponent<DialogueAssetLoader>()->dialogueAssetLoadOperationHandle, nullptr);
}

TEST_F(ScenarioLoaderTest, AScenarioThatCannotBeReadIsLeftOutOnceAndTheLoadGoesOnBelowIt) {
    // Scenario 3 is listed as downloaded, so the loader tries to read it instead of asking for a
    // fetch; the failing read is what this test needs.
    Catalog(3, {1, 2, 3});  // the shipped content has no scenario 3 to read
    engine::LogCapture log;
    int completions = 0;
    player->LoadScenario(3, true, [&](ScenarioLoader&) { ++completions; });
    ASSERT_TRUE(Await([&] { return completions > 0; }));
    // The extra frames give a second callback time to show up: the failed try at 3 and the load of
    // 2 must lead to one completion between them.
    RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player->LoadedScenarioIndex(), 2);
    EXPECT_TRUE(catalog->IsUnreadable(3));
    EXPECT_TRUE(downloader->downloadQueue.empty());  // no fetch of what is already on the device
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scenario 3 could not be read"));

    // Asked again, it is not tried again: straight to the one below, and nothing more is logged.
    player->UnloadScenario();
    // A new capture is needed because the first one still holds the error from the earlier try.
    engine::LogCapture again;
    ASSERT_TRUE(Load(3));
    EXPECT_EQ(player->LoadedScenarioIndex(), 2);
    EXPECT_FALSE(again.Contains(engine::LogLevel::Error, "could not be read"));
}

}  // namespace
}  // namespace game
