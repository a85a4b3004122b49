/*
 * Checks how a saved record is brought into line with the game's content when that content has
 * changed. The filter compares the record's task list version with that of the content: a record
 * without one gets the default look, an equal one has its slots checked one by one, and a
 * different one has its look rebuilt. The first fixture feeds it small hand-made content. The
 * second loads a shipped room and character, plays their tasks through the commands and then
 * changes the version. Results are mostly read back from the stored save, so they also prove that
 * the filter wrote them.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveDataFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioEntityCommandFactory.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

using States = std::vector<ItemSaveStateData>;
using Unlocks = std::vector<ItemUnlockStateData>;

/// A room whose content has a wall and boxes in its default look and a
/// choice slot for a sofa; its task list is at version "v1".
class EntitySaveDataFilterTest : public testing::StoryManagerWorld {
protected:
    EntitySaveDataFilterTest() {
        // Each pair is a slot key and the item in that slot. Saved entries have the same form, so
        // a slot can be recognised even when its item has changed.
        items.defaultStateAssets = {{LumaroId("wall"), LumaroId("WallPlain")},
                                    {LumaroId("boxes"), LumaroId("Boxes")}};
        items.choiceControlledAssets = {{LumaroId("sofa"), LumaroId("SofaRed")}};
        tasks.versionHashId = "v1";
    }
    // A reference into the live save, so changes made through it are what the filter sees;
    // StoredRecord() returns a separate copy read from the stored save.
    EntitySaveData& Record() { return save->GetScenarioData(1).RoomSaveData(); }
    EntitySaveData StoredRecord() { return StoredSave().GetScenarioSaveData(1).RoomSaveData(); }

    ItemsDataSO items;
    TasksDataSO tasks;
};

TEST_F(EntitySaveDataFilterTest, ANewRecordGetsTheDefaultLookAfterAnyEntriesItHasAndNoUnlocks) {
    filter->FilterSaveData(Record(), items, tasks);
    EXPECT_EQ(Record().GetSavedState(), (States{{"wall", "WallPlain"}, {"boxes", "Boxes"}}));
    EXPECT_EQ(Record().associatedTasksIdHash, "v1");
    EXPECT_TRUE(Record().GetUnlockState().empty());
    // The default look does not count as progress, so no task is marked done.
    EXPECT_TRUE(Record().PlayerProgressHash().empty());
    EXPECT_EQ(StoredRecord(), Record());
    // The filter holds the record just for the length of a call and lets go of it afterwards.
    EXPECT_EQ(filter->entitySaveData, nullptr);

    // Loading again without a content change leaves it as it is.
    filter->FilterSaveData(Record(), items, tasks);
    // Two entries and not four: the defaults are not added again once the version is recorded.
    EXPECT_EQ(StoredRecord().GetSavedState(), (States{{"wall", "WallPlain"}, {"boxes", "Boxes"}}));

    // A record with entries but never initialised keeps them first and loses its unlocks.
    EntitySaveData& other = save->GetScenarioData(2).RoomSaveData();
    // Scenario 2 has entries but no version, so it takes the same path as a new record, and the
    // two defaults go in behind "sofa".
    other.UpdateState({{"sofa", "SofaRed"}});
    other.UpdateUnlockState({{"sofa", "SofaRed"}});
    filter->FilterSaveData(other, items, tasks);
    EXPECT_EQ(other.GetSavedState(),
              (States{{"sofa", "SofaRed"}, {"wall", "WallPlain"}, {"boxes", "Boxes"}}));
    EXPECT_TRUE(other.GetUnlockState().empty());
}

TEST_F(EntitySaveDataFilterTest, EntriesOfVanishedSlotsGoAndTheOthersKeepTheirOrder) {
    // The version equals that of the content, so the slots are checked but the look is not
    // rebuilt.
    Record().associatedTasksIdHash = "v1";
    Record().UpdateState({{"boxes", "Boxes"}, {"rug", "Rug"}, {"sofa", "SofaRed"}, {"lamp", "Lamp"}});
    Record().UpdateUnlockState({{"rug", "Rug"}, {"sofa", "SofaRed"}});
    engine::LogCapture log;
    filter->FilterSaveData(Record(), items, tasks);
    // "rug" and "lamp" have no slot in the content and go. "wall" is not put back although it is a
    // default, because the defaults are not filled in on this path.
    EXPECT_EQ(StoredRecord().GetSavedState(), (States{{"boxes", "Boxes"}, {"sofa", "SofaRed"}}));
    EXPECT_EQ(StoredRecord().GetUnlockState(), (Unlocks{{"sofa", "SofaRed"}}));
    // The message names "rug" once, although it stood in both the look and the unlocks.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Useless Ids found and removed rug \nlamp \n"));
}

TEST_F(EntitySaveDataFilterTest, ASlotWhoseItemChangedFollowsItInTheLookAndTheUnlocks) {
    // The slot key "sofa" stays and its item alone is new, so the saved entries can still be
    // matched by key.
    items.choiceControlledAssets[0].lumaroAssetId = LumaroId("SofaTeal");
    Record().associatedTasksIdHash = "v1";
    Record().UpdateState({{"wall", "WallPlain"}, {"sofa", "SofaRed"}});
    Record().UpdateUnlockState({{"sofa", "SofaRed"}});
    engine::LogCapture log;
    filter->FilterSaveData(Record(), items, tasks);
    EXPECT_EQ(StoredRecord().GetSavedState(), (States{{"wall", "WallPlain"}, {"sofa", "SofaTeal"}}));
    EXPECT_EQ(StoredRecord().GetUnlockState(), (Unlocks{{"sofa", "SofaTeal"}}));
    // The id in these messages is that of the old item, not the slot key.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "ASSET CHANGE DETECTED WITH ID SofaRed old 'SofaRed' -> new 'SofaTeal'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "MODIFYING ASSET WITH ID 'SofaRed' IN AFTER STATE WITH 'SofaTeal'"));
}

/// Scenario 1 of the shipped content, its character and room read from the
/// embedded packs through the story's asset layer and set up as the loaders
/// set them up: items, commands bound to the save, repair, saved look.
class ShippedScenarioRepairTest : public testing::ShippedStoryWorld {
protected:
    ShippedScenarioRepairTest() {
        factory = &Spawn<ScenarioEntityCommandFactory>("Factory");
        // Notes enough for every note-paid look: a locked look is saved as unlocked only once paid.
        engine::GameObject& walletObject = engine::GameObject::Create("Wallet");
        DataManager& wallet = walletObject.AddComponent<DataManager>();
        CurrencyDataHandler& currencies = walletObject.AddComponent<CurrencyDataHandler>();
        // The id and the amount belong together by their place in the two lists: "Note" starts at
        // 100.
        currencies.rewardIdHelperSO.rewardIds.emplace_back("Note");
        currencies.rewardIdHelperSO.defaultValue.push_back(100);
        wallet._dataHandlers.emplace_back(&currencies);
        // The currency handler is in the wallet's list before this call, so that it takes part in
        // the setup and receives its default amounts.
        wallet.Initialize();
        wallet.GenerateDefaultData();
        // The choice is shared static state; it is cleared here and in the destructor so that no
        // index passes from one test to another.
        PlayerChoiceInput::Reset();
    }
    ~ShippedScenarioRepairTest() override { PlayerChoiceInput::Reset(); }

    std::shared_ptr<const ScenarioEntitySO> Load(const AssetAddress& address, EntitySaveData& record) {
        auto handle = LoaderAddressed::Instance()->LoadAsset<ScenarioEntitySO>(address);
        Await([&] { return handle->IsDone; });
        EXPECT_EQ(handle->exception, "");
        std::shared_ptr<const ScenarioEntitySO> entity = handle->data();
        // The fixture keeps the handle, so it lives on while the test works with the entity.
        handles.push_back(handle);
        ScenarioEntity* built = entity->GetInstantiatedItem();
        ScenarioEntity::ItemMap map;
        for (const std::shared_ptr<EntityAssetSO>& asset : entity->EntityAssets())
            map[asset->ItemId().Id()] = asset;
        built->LoadItems(map);
        for (const std::shared_ptr<EntityAssetSO>& asset : entity->EntityAssets())
            asset->GetInstantiatedItem(&built->gameObject())->Init();
        // The commands are bound to `record` and to the loaded items, so the items come first and
        // the record must outlive the commands.
        for (const std::shared_ptr<TaskDataSO>& task : entity->TasksDataSO()->tasks)
            factory->GenerateCommand(record, *entity, *task, built->allLumaroItems);
        // The repair runs before Init, so the scene is set up from the repaired look and not from
        // the raw one.
        filter->FilterSaveData(record, *entity->AssetsDataSO(), *entity->TasksDataSO());
        built->Init(record);
        return entity;
    }

    /// Plays and saves every task in order, each choice on a look other than
    /// the one the repair falls back to.
    void DoEveryTask(const ScenarioEntitySO& entity) {
        for (const std::shared_ptr<TaskDataSO>& task : entity.TasksDataSO()->tasks) {
            SCOPED_TRACE(task->taskTitle);
            BaseCommand& command = *task->TaskCommand;
            const std::vector<ChoiceItemData> full = command.GetChoiceItemsData();
            // Takes the last choice on offer; a task without choices has an empty list and needs
            // no index. The index has to be set before the command runs.
            if (!full.empty()) PlayerChoiceInput::SetTaskChoiceIndex(full.back().ChoiceIndex);
            int calls = 0;
            command.ExecuteCommandInstant([&] { ++calls; });
            // No frame has passed, so the instant form must call back before it returns.
            EXPECT_EQ(calls, 1);
            // A locked look is not executable until it is paid for. The payment comes before the
            // save below, otherwise the look would not be saved as unlocked.
            if (!command.IsCommandExecutable()) {
                bool paid = false;
                command.TryActivateExecution([&](bool unlocked) { paid = unlocked; });
                EXPECT_TRUE(paid);
            }
            command.UpdateSaveState();
            // Command and choice are both cleared, so the next task starts without traces of this
            // one.
            command.ResetCommand();
            PlayerChoiceInput::Reset();
        }
    }

    ScenarioEntityCommandFactory* factory = nullptr;
    std::vector<std::shared_ptr<LoadOperationHandle<ScenarioEntitySO>>> handles;
};

TEST_F(ShippedScenarioRepairTest,
       ANewTaskListRebuildsTheLookFromTheDefaultAndTheDoneTasksKeepingUnlocksAndProgress) {
    struct Case {
        AssetAddress address;
        bool room;
        States repaired;  // the default look, then each task's result with choices on their default record
    } cases[] = {
        {AssetAddress::GenerateRoomAddress(1),
         true,
         {{"sofa_red", "SofaRed"}, {"wall_cream", "WallCream"}, {"plant", "Plant"}, {"picture", "Picture"}}},
        {AssetAddress::GenerateCharacterAddress(1),
         false,
         {{"shoes", "Sneakers"}, {"head_red", "HeadRed"}, {"dress_yellow", "DressYellow"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.bundleKey);
        ScenarioSaveData& scenario = save->GetScenarioData(1);
        // Both cases work on scenario 1, but on separate records, so the room's result does not
        // touch the character's.
        EntitySaveData& record = c.room ? scenario.RoomSaveData() : scenario.CharacterSaveData();
        std::shared_ptr<const ScenarioEntitySO> entity = Load(c.address, record);
        std::vector<ItemSaveStateData> defaults;
        for (const ItemData& slot : entity->AssetsDataSO()->DefaultStateItemsData())
            defaults.push_back({slot.UniqueDataSaveKey(), slot.LumaroAssetId().Id()});
        // Load() has already run the filter on this new record, so it holds the default look
        // before any task is played.
        ASSERT_EQ(record.GetSavedState(), defaults);

        DoEveryTask(*entity);
        const States played = record.GetSavedState();
        const Unlocks unlocks = record.GetUnlockState();
        const std::set<int> progress = record.PlayerProgressHash();
        // One progress entry for each task shows that they were all saved, and gives the check
        // after the repair something to lose.
        ASSERT_EQ(progress.size(), entity->TasksDataSO()->tasks.size());
        // If the played look were equal to the expected one, a repair that did nothing would pass.
        EXPECT_NE(played, c.repaired);  // the player's own choices
        EXPECT_EQ(unlocks.size(), 2u);  // both last choices carry an unlock

        // The version alone changes; tasks and items stay as they are, so the rebuild is set off
        // by this value and nothing else.
        entity->TasksDataSO()->versionHashId = "next content";
        engine::LogCapture log;
        filter->FilterSaveData(record, *entity->AssetsDataSO(), *entity->TasksDataSO());
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Info, "Change detected in Task Sequence, Resetting State."));
        EntitySaveData stored = c.room ? StoredSave().GetScenarioSaveData(1).RoomSaveData()
                                       : StoredSave().GetScenarioSaveData(1).CharacterSaveData();
        EXPECT_EQ(stored.GetSavedState(), c.repaired);
        EXPECT_EQ(stored.associatedTasksIdHash, "next content");
        // The look goes back to the defaults, but what was unlocked and which tasks are done must
        // come through unchanged.
        EXPECT_EQ(stored.GetUnlockState(), unlocks);
        EXPECT_EQ(stored.PlayerProgressHash(), progress);
    }
}

}  // namespace
}  // namespace game
