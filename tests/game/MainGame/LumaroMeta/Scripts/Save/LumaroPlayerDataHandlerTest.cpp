#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Save/FirstStoryRecord.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class LumaroPlayerDataHandlerTest : public EngineWorldTest {
protected:
    LumaroPlayerDataHandlerTest() {
        engine::Prefs::Use(store);
        Spawn<GlobalDataSavingManager>("GlobalDataSavingManager");
        GameManager::PlayerName.clear();
    }
    ~LumaroPlayerDataHandlerTest() override { engine::Prefs::Use(nullptr); }

    LumaroPlayerDataHandler& LoadWith(const std::string* stored) {
        if (stored != nullptr) engine::Prefs::SetString("CharacterSaveKey", *stored);
        LumaroPlayerDataHandler& handler = Spawn<LumaroPlayerDataHandler>("LumaroManager");
        handler.LoadData();
        return handler;
    }
    static std::string Stored() { return engine::Prefs::GetString("CharacterSaveKey"); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};

TEST_F(LumaroPlayerDataHandlerTest, AFirstStartStoresTheDefaultRecordAndNamesThePlayer) {
    LumaroPlayerDataHandler& handler = LoadWith(nullptr);
    EXPECT_EQ(Stored(), testing::kFirstStoryRecord);
    EXPECT_EQ(GameManager::PlayerName, "player");
    EXPECT_EQ(handler.playerData.UnlockedScenarioIndex(), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("CharacterSaveKey.damaged"));
}

TEST_F(LumaroPlayerDataHandlerTest, ARecordWrittenAndReadBackIsEqualWithEachTaskOnce) {
    LumaroPlayerDataHandler& first = LoadWith(nullptr);
    first.playerData.SetPlayerName("Mira");
    first.playerData.UnlockScenario(2);
    EntitySaveData& room = first.GetScenarioData(2).RoomSaveData();
    room.UpdatePlayerProgress(7);
    room.UpdatePlayerProgress(3);
    room.UpdatePlayerProgress(7);
    room.UpdateState({{"sofa", "sofa_red"}});
    room.UpdateUnlockState({{"lamp", "lamp_gold"}});
    room.associatedTasksIdHash = "v2";
    first.SaveData();
    EXPECT_NE(Stored().find(R"("playerTaskProgress":[3,7])"), std::string::npos) << Stored();

    LumaroPlayerDataHandler& second = Spawn<LumaroPlayerDataHandler>("Again");
    second.LoadData();
    EXPECT_EQ(second.playerData, first.playerData);
    EXPECT_EQ(second.GetScenarioData(2).RoomSaveData().PlayerProgressHash(), (std::set<int>{3, 7}));
    EXPECT_EQ(GameManager::PlayerName, "Mira");
}

TEST_F(LumaroPlayerDataHandlerTest, TaskProgressIsReadInAnyOrder) {
    std::string text = testing::kFirstStoryRecord;
    text.replace(text.find(R"("playerTaskProgress":[])"), 23, R"("playerTaskProgress":[9,2,5,2])");
    LumaroPlayerDataHandler& handler = LoadWith(&text);
    EXPECT_EQ(handler.GetScenarioData(1).CharacterSaveData().PlayerProgressHash(), (std::set<int>{2, 5, 9}));
}

TEST_F(LumaroPlayerDataHandlerTest, AStoredTextThatDoesNotReadIsKeptAndTheStoryStartsAfresh) {
    for (const std::string damaged : {"not json", "[1,2]", R"({"scenariosData":"many"})",
                                      R"({"scenariosData":[{"IsUnlocked":"yes"}]})"}) {
        SCOPED_TRACE(damaged);
        engine::Prefs::DeleteAll();
        engine::LogCapture log;
        LumaroPlayerDataHandler& handler = LoadWith(&damaged);
        EXPECT_EQ(engine::Prefs::GetString("CharacterSaveKey.damaged"), damaged);
        EXPECT_EQ(Stored(), testing::kFirstStoryRecord);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CharacterSaveKey.damaged"));
        EXPECT_EQ(handler.playerData.UnlockedScenarioIndex(), 1);
        EXPECT_EQ(GameManager::PlayerName, "player");
    }
}

TEST_F(LumaroPlayerDataHandlerTest, ARecordLackingPartsIsMendedFieldByFieldAndSaved) {
    struct Case {
        const char* stored;
        const char* warnedField;
    } cases[] = {
        {R"({"scenariosData":null,"unlockedScenarioIndex":1,"playerName":"Ana"})", "'scenariosData'"},
        {R"({"scenariosData":[{"IsUnlocked":true,"characterSaveData":null}],"unlockedScenarioIndex":1,"playerName":"Ana"})",
         "'scenariosData[0].characterSaveData'"},
        {R"({"scenariosData":[{"IsUnlocked":true,"roomSaveData":{"itemSaveData":null}}],"unlockedScenarioIndex":1,"playerName":"Ana"})",
         "'scenariosData[0].roomSaveData.itemSaveData'"},
        {R"({"scenariosData":[],"unlockedScenarioIndex":0,"playerName":"Ana"})", "'unlockedScenarioIndex'"},
        {R"({"scenariosData":[],"playerName":"Ana"})", "'unlockedScenarioIndex'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::DeleteAll();
        engine::LogCapture log;
        const std::string stored = c.stored;
        LumaroPlayerDataHandler& handler = LoadWith(&stored);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warnedField));
        EXPECT_FALSE(engine::Prefs::HasKey("CharacterSaveKey.damaged"));
        EXPECT_EQ(GameManager::PlayerName, "Ana");
        EXPECT_GE(handler.playerData.UnlockedScenarioIndex(), 1);
        // The mended record is what the slot holds now, and it reads back without a warning.
        EXPECT_NE(Stored(), stored);
        engine::LogCapture again;
        LumaroPlayerDataHandler& reread = Spawn<LumaroPlayerDataHandler>("Again");
        reread.LoadData();
        EXPECT_FALSE(again.Contains(engine::LogLevel::Warning, "Story save"));
        EXPECT_EQ(reread.playerData, handler.playerData);
    }
}

TEST_F(LumaroPlayerDataHandlerTest, TheHandlerReadsTheSaveOnItsFirstFrameWhenNoOneHas) {
    LumaroPlayerDataHandler& handler = Spawn<LumaroPlayerDataHandler>("LumaroManager");
    EXPECT_FALSE(handler.IsLoaded());
    RunFrames(1);
    EXPECT_TRUE(handler.IsLoaded());
    EXPECT_EQ(Stored(), testing::kFirstStoryRecord);
}

TEST(PlayerDataTest, ScenarioRecordsGrowOnDemandAndNumberZeroIsRefused) {
    PlayerData data;
    data.UnlockScenario(1);
    data.GetScenarioSaveData(2);
    ScenarioSaveData& first = data.GetScenarioSaveData(1);
    data.GetScenarioSaveData(5);
    ASSERT_EQ(data.scenariosData.size(), 5u);
    EXPECT_EQ(&first, &data.scenariosData[0]);  // a record handed out stays where it is
    for (int n = 3; n <= 5; ++n) {
        EXPECT_FALSE(data.GetScenarioSaveData(n).IsUnlocked);
        EXPECT_FALSE(data.GetScenarioSaveData(n).IsCompleted);
    }
    for (int bad : {0, -2}) {
        try {
            data.GetScenarioSaveData(bad);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Generating scenario data with index 0 is disallowed.");
        }
    }
    data.UnlockScenario(2);
    data.UnlockScenario(1);
    EXPECT_EQ(data.UnlockedScenarioIndex(), 1);
    EXPECT_TRUE(data.GetScenarioSaveData(2).IsUnlocked);
    data.MarkScenarioComplete(7);
    EXPECT_EQ(data.scenariosData.size(), 7u);
    EXPECT_TRUE(data.GetScenarioSaveData(7).IsCompleted);
}

TEST(PlayerDataTest, CombinedProgressMergesBothEntitiesAndOnlyEverGrows) {
    ScenarioSaveData scenario;
    scenario.OnInitialGeneration();
    scenario.CharacterSaveData().UpdatePlayerProgress(1);
    scenario.RoomSaveData().UpdatePlayerProgress(4);
    EXPECT_EQ(scenario.GetCombinedTaskProgress(), (std::set<int>{1, 4}));
    scenario.RoomSaveData().UpdatePlayerProgress(1);  // already counted: sizes differ, the union stays
    scenario.RoomSaveData().UpdatePlayerProgress(6);
    EXPECT_EQ(scenario.GetCombinedTaskProgress(), (std::set<int>{1, 4, 6}));
}

TEST(ItemSaveStateDataTest, EmptyIdsAreLoggedAndTheEntryIsMadeAnyway) {
    engine::LogCapture log;
    ItemSaveStateData state =
        ItemSaveStateData::GenerateNewSaveStateDatFromItemData(ItemData{{"sofa"}, {" "}});
    EXPECT_EQ(state, ItemSaveStateData("sofa", " "));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Empty ID Passed in for default state, verify and fix sofa"));
    EntityAssetSO asset;
    asset.name = "LampAsset";
    asset.itemId = LumaroId("lamp_gold");
    ItemUnlockStateData unlock = ItemUnlockStateData::GenerateNewUnlockStateDataFromAsset(asset);
    EXPECT_EQ(unlock, ItemUnlockStateData("", "lamp_gold"));
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Empty ID Passed in as FIXED KEY !, Fix or entire player state will be messed up, at LampAsset"));
}

}  // namespace
}  // namespace game
