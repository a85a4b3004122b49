/*
 * Checks how a player's story save, one JSON text under the preference key CharacterSaveKey, is
 * loaded, mended and written back. The fixture installs an in-memory preference store; a test puts
 * a text into the slot, a spawned handler parses it into its playerData, and the checks compare
 * that data with the slot, the backup keys and the captured log. A second handler that loads
 * afterwards shows what the slot itself holds, apart from what the first one has in memory. The
 * cases at the end use the plain data types directly, with no handler.
 */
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
#include "game/MainGame/LumaroMeta/Scripts/Save/StorySaveReader.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Save/FirstStoryRecord.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class LumaroPlayerDataHandlerTest : public EngineWorldTest {
protected:
    // Member initialisers run before this body, so store already exists here although it is
    // declared at the bottom of the class.
    LumaroPlayerDataHandlerTest() {
        engine::Prefs::Use(store);
        Spawn<GlobalDataSavingManager>("GlobalDataSavingManager");
        // The name is static and outlives a test. Cleared here, a name left by an earlier test
        // cannot satisfy a later check.
        GameManager::PlayerName.clear();
    }
    // This body runs before the base class destructor and before store is released, so the
    // preferences are switched away first.
    ~LumaroPlayerDataHandlerTest() override { engine::Prefs::Use(nullptr); }

    // A null pointer leaves the slot unwritten, which is the first start; a pointer to a string
    // writes it, whatever the text is. The two must stay distinct, because a missing record and an
    // unreadable one are handled differently. LoadData is called directly, so no frame has to run.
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
    // A missing record is not damage, so no backup key may appear.
    EXPECT_FALSE(engine::Prefs::HasKey("CharacterSaveKey.damaged"));
}

TEST_F(LumaroPlayerDataHandlerTest, ARecordWrittenAndReadBackIsEqualWithEachTaskOnce) {
    LumaroPlayerDataHandler& first = LoadWith(nullptr);
    first.playerData.SetPlayerName("Mira");
    first.playerData.UnlockScenario(2);
    EntitySaveData& room = first.GetScenarioData(2).RoomSaveData();
    // Task 7 is reported twice and out of order. The progress is kept as a set, so 7, 3, 7 ends as
    // {3, 7} and is written as [3,7].
    room.UpdatePlayerProgress(7);
    room.UpdatePlayerProgress(3);
    room.UpdatePlayerProgress(7);
    room.UpdateState({{"sofa", "sofa_red"}});
    room.UpdateUnlockState({{"lamp", "lamp_gold"}});
    room.associatedTasksIdHash = "v2";
    first.SaveData();
    EXPECT_NE(Stored().find(R"("playerTaskProgress":[3,7])"), std::string::npos) << Stored();

    // The second handler is filled from the stored text, so equality with the first shows that
    // names, flags, looks and the tasks hash all survive the round trip.
    LumaroPlayerDataHandler& second = Spawn<LumaroPlayerDataHandler>("Again");
    second.LoadData();
    EXPECT_EQ(second.playerData, first.playerData);
    EXPECT_EQ(second.GetScenarioData(2).RoomSaveData().PlayerProgressHash(), (std::set<int>{3, 7}));
    EXPECT_EQ(GameManager::PlayerName, "Mira");
}

TEST_F(LumaroPlayerDataHandlerTest, TaskProgressIsReadInAnyOrder) {
    std::string text = testing::kFirstStoryRecord;
    // 23 is the length of the text being replaced, brackets included, and must change with it. The
    // first match lies in characterSaveData, which comes before roomSaveData in the record, so the
    // check below reads the character's progress.
    text.replace(text.find(R"("playerTaskProgress":[])"), 23, R"("playerTaskProgress":[9,2,5,2])");
    LumaroPlayerDataHandler& handler = LoadWith(&text);
    EXPECT_EQ(handler.GetScenarioData(1).CharacterSaveData().PlayerProgressHash(), (std::set<int>{2, 5, 9}));
}

TEST_F(LumaroPlayerDataHandlerTest, AStoredTextThatSaysNothingReadableIsKeptAndTheStoryStartsAfresh) {
    // Written whole at every change, the slot is never empty or null for a player who has played.
    for (const std::string damaged : {"not json", "[1,2]", "", "null", "  "}) {
        SCOPED_TRACE(damaged);
        // Clears the slot and the backup left by the previous text, so this pass has to produce
        // its own.
        engine::Prefs::DeleteAll();
        // The capture has to exist before the load, since the errors are logged during LoadData.
        engine::LogCapture log;
        LumaroPlayerDataHandler& handler = LoadWith(&damaged);
        // The fallback "absent" differs from every damaged text in the list, so a backup that was
        // not written cannot pass for one that was.
        EXPECT_EQ(engine::Prefs::GetString("CharacterSaveKey.damaged", "absent"), damaged);
        EXPECT_EQ(Stored(), testing::kFirstStoryRecord);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CharacterSaveKey.damaged"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
        EXPECT_EQ(handler.playerData.UnlockedScenarioIndex(), 1);
        EXPECT_EQ(GameManager::PlayerName, "player");
    }
}

// A story two tasks into the room and one into the character, by a player whose name is
// not plain ASCII.
constexpr const char* kPlayedStory =
    R"({"scenariosData":[{"IsUnlocked":true,"IsCompleted":true,"currentDefaultAnimationProgress":0.0,)"
    R"("characterSaveData":{"playerTaskProgress":[4],"itemSaveData":[{"uid":"head","iid":"head_red"}],)"
    R"("itemUnlockData":[],"associatedTasksIdHash":"c1"},)"
    R"("roomSaveData":{"playerTaskProgress":[0,1],"itemSaveData":[{"uid":"sofa","iid":"sofa_green"}],)"
    R"("itemUnlockData":[{"uid":"sofa","iid":"sofa_green"}],"associatedTasksIdHash":"r1"}},)"
    R"({"IsUnlocked":true,"IsCompleted":false,"currentDefaultAnimationProgress":0.0,)"
    R"("characterSaveData":{"playerTaskProgress":[],"itemSaveData":[],"itemUnlockData":[],"associatedTasksIdHash":""},)"
    R"("roomSaveData":{"playerTaskProgress":[],"itemSaveData":[],"itemUnlockData":[],"associatedTasksIdHash":""}}],)"
    R"("unlockedScenarioIndex":2,"playerName":"Café Bob"})";

// Swaps the first occurrence of a piece of text. The argument is a copy, so the caller's story
// stays intact for the next case. If the piece is not found, the test is marked failed and the
// text returned unchanged, because std::string::replace would throw on npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Each case harms one spot of the played story. A part with the wrong type is copied to a key that
// spells its path, and its neighbours keep their values: from [0,"1"] task 0 stays and "1" goes. A
// text cut short is kept whole under the plain damaged key, and what stood before the cut is still
// used: tasks 4, 0 and 1 survive, while the second scenario and the name, which came later, are
// lost.
TEST_F(LumaroPlayerDataHandlerTest, ADamagedPartOfTheStorySaveIsKeptAsideAndOnlyItTakesItsDefault) {
    const std::string played = kPlayedStory;
    // This mark takes the place of the tasks hash when the room's looks are lost but its tasks are
    // not. Two cases expect it: the null look list and the text cut inside the looks.
    const std::string rebuild = StorySaveReader::kRebuildLooks;
    // One damaged save with the state expected after loading it. The paths in keptAs count
    // scenarios from 0, while GetScenarioData counts from 1, so scenariosData.0 is scenario 1.
    struct Case {
        const char* what;
        std::string stored;
        const char* keptAs;  // the part's backup key
        // Task ids expected in scenario 1 after the load, first the character's and then the
        // room's.
        std::set<int> characterTasks, roomTasks;
        std::string roomHash;  // the rebuild mark where the room's looks must come back from its tasks
        // Number of saved looks the room should have left: 1 where its list was readable, 0 where
        // it was lost.
        std::size_t roomLooks;
        std::string name;
        // Expected unlocked scenario. In the case past int, 4294967298 is 2^32 + 2 and would wrap
        // to 2, the same number as expected here, so it is the backup key that shows the value was
        // refused and not narrowed.
        int unlocked;
    } cases[] = {
        {"a wrong-typed task",
         Replaced(played, "[0,1]", R"([0,"1"])"),
         "CharacterSaveKey.scenariosData.0.roomSaveData.playerTaskProgress.damaged",
         {4},
         {0},
         "r1",
         1,
         "Café Bob",
         2},
        {"a null look list",
         Replaced(played, R"([{"uid":"sofa","iid":"sofa_green"}],"itemUnlockData")",
                  R"(null,"itemUnlockData")"),
         "CharacterSaveKey.scenariosData.0.roomSaveData.itemSaveData.damaged",
         {4},
         {0, 1},
         rebuild,
         0,
         "Café Bob",
         2},
        {"a null character record",
         Replaced(
             played,
             played.substr(played.find(R"({"playerTaskProgress":[4])"),
                           played.find(R"(,"roomSaveData")") - played.find(R"({"playerTaskProgress":[4])")),
             "null"),
         "CharacterSaveKey.scenariosData.0.characterSaveData.damaged",
         {},
         {0, 1},
         "r1",
         1,
         "Café Bob",
         2},
        {"a null scenario flag",
         Replaced(played, R"("IsUnlocked":true,"IsCompleted":true)",
                  R"("IsUnlocked":null,"IsCompleted":true)"),
         "CharacterSaveKey.scenariosData.0.IsUnlocked.damaged",
         {4},
         {0, 1},
         "r1",
         1,
         "Café Bob",
         2},
        {"a scenario number past int",
         Replaced(played, R"("unlockedScenarioIndex":2)", R"("unlockedScenarioIndex":4294967298)"),
         "CharacterSaveKey.unlockedScenarioIndex.damaged",
         {4},
         {0, 1},
         "r1",
         1,
         "Café Bob",
         2},
        {"a null name",
         Replaced(played, R"("Café Bob")", "null"),
         "CharacterSaveKey.playerName.damaged",
         {4},
         {0, 1},
         "r1",
         1,
         "player",
         2},
        {"a text cut in the room's looks",
         played.substr(0, played.find(R"("uid":"sofa")")),
         "CharacterSaveKey.damaged",
         {4},
         {0, 1},
         rebuild,
         0,
         "player",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a backup key or mended record from the case before could satisfy the
        // checks of this one.
        engine::Prefs::DeleteAll();
        engine::LogCapture log;
        LumaroPlayerDataHandler& handler = LoadWith(&c.stored);
        EXPECT_TRUE(engine::Prefs::HasKey(c.keptAs));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.keptAs));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));  // the player is told
        ScenarioSaveData& first = handler.GetScenarioData(1);
        // This holds for the null flag too: a scenario whose IsUnlocked cannot be read stays open
        // to the player.
        EXPECT_TRUE(first.IsUnlocked);
        EXPECT_EQ(first.CharacterSaveData().PlayerProgressHash(), c.characterTasks);
        EXPECT_EQ(first.RoomSaveData().PlayerProgressHash(), c.roomTasks);
        EXPECT_EQ(first.RoomSaveData().associatedTasksIdHash, c.roomHash);
        EXPECT_EQ(first.RoomSaveData().GetSavedState().size(), c.roomLooks);
        EXPECT_EQ(GameManager::PlayerName, c.name);
        EXPECT_EQ(handler.playerData.UnlockedScenarioIndex(), c.unlocked);
        // The mended record is stored at once and reads back whole, with nothing more to tell.
        engine::LogCapture again;
        // The test makes no SaveData call, so the second handler can find a mended record only if
        // the first load wrote it.
        LumaroPlayerDataHandler& reread = Spawn<LumaroPlayerDataHandler>("Again");
        reread.LoadData();
        EXPECT_FALSE(again.Contains(engine::LogLevel::Error, "could not be read"));
        EXPECT_EQ(reread.playerData, handler.playerData);
    }
}

// A field that is absent counts as a gap and not as damage: it is filled with its default under a
// warning that names its path, and the error meant for unreadable data must not appear.
TEST_F(LumaroPlayerDataHandlerTest, ARecordLackingPartsIsMendedWithAWarningAndNothingKeptAside) {
    struct Case {
        const char* stored;
        const char* warnedField;
    } cases[] = {
        {R"({"scenariosData":[{"IsUnlocked":true}],"unlockedScenarioIndex":1,"playerName":"Ana"})",
         "'scenariosData.0.characterSaveData'"},
        {R"({"scenariosData":[],"playerName":"Ana"})", "'unlockedScenarioIndex'"},
        {R"({"unlockedScenarioIndex":1,"playerName":"Ana"})", "'scenariosData'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::DeleteAll();
        engine::LogCapture log;
        // LoadWith takes the address of a std::string, so the literal needs a named copy that
        // outlives the call.
        const std::string stored = c.stored;
        LumaroPlayerDataHandler& handler = LoadWith(&stored);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warnedField));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not be read"));
        EXPECT_EQ(GameManager::PlayerName, "Ana");
        EXPECT_EQ(handler.playerData.UnlockedScenarioIndex(), 1);
        // Scenario 1 must be open even in the two cases that store no scenario at all, or the
        // player would have nothing to enter.
        EXPECT_TRUE(handler.GetScenarioData(1).IsUnlocked);
        EXPECT_NE(Stored(), stored);
        // A fresh capture is needed, since log already holds the warnings of the first load.
        engine::LogCapture again;
        LumaroPlayerDataHandler& reread = Spawn<LumaroPlayerDataHandler>("Again");
        reread.LoadData();
        EXPECT_FALSE(again.Contains(engine::LogLevel::Warning, "Story save"));
        EXPECT_EQ(reread.playerData, handler.playerData);
    }
}

TEST_F(LumaroPlayerDataHandlerTest, TheHandlerReadsTheSaveOnItsFirstFrameWhenNoOneHas) {
    // Spawned without LoadWith, which would call LoadData itself and hide whether the first frame
    // does it.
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
    // Asking for number 5 when two records exist also creates 3 and 4, because a record's position
    // is its number minus one. A container that moved its elements while growing would leave the
    // reference first dangling.
    data.GetScenarioSaveData(5);
    ASSERT_EQ(data.scenariosData.size(), 5u);
    EXPECT_EQ(&first, &data.scenariosData[0]);  // a record handed out stays where it is
    for (int n = 3; n <= 5; ++n) {
        EXPECT_FALSE(data.GetScenarioSaveData(n).IsUnlocked);
        EXPECT_FALSE(data.GetScenarioSaveData(n).IsCompleted);
    }
    // Both values get the same message, which speaks of index 0 even for -2.
    for (int bad : {0, -2}) {
        try {
            data.GetScenarioSaveData(bad);
            // Reached only if no exception was thrown.
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Generating scenario data with index 0 is disallowed.");
        }
    }
    // The unlocked index follows the latest unlock and not the highest: after 2 and then 1 it is
    // 1, while scenario 2 keeps its own flag.
    data.UnlockScenario(2);
    data.UnlockScenario(1);
    EXPECT_EQ(data.UnlockedScenarioIndex(), 1);
    EXPECT_TRUE(data.GetScenarioSaveData(2).IsUnlocked);
    // Marking a scenario that has no record yet creates the missing ones, here growing the list
    // from five to seven.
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
    // By now the character holds {1} and the room {1, 4, 6}: four entries, three distinct tasks.
    // The second call must take in task 6 and not repeat the union it gave before.
    EXPECT_EQ(scenario.GetCombinedTaskProgress(), (std::set<int>{1, 4, 6}));
}

TEST(ItemSaveStateDataTest, EmptyIdsAreLoggedAndTheEntryIsMadeAnyway) {
    engine::LogCapture log;
    // The look id is a single space, which counts as empty. The problem is logged with the slot's
    // id, and the entry keeps the space as it was given.
    ItemSaveStateData state =
        ItemSaveStateData::GenerateNewSaveStateDatFromItemData(ItemData{{"sofa"}, {" "}});
    EXPECT_EQ(state, ItemSaveStateData("sofa", " "));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Empty ID Passed in for default state, verify and fix sofa"));
    // Only the name and itemId are set, so the slot key is missing. The error names the asset, as
    // there is no key to name.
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
