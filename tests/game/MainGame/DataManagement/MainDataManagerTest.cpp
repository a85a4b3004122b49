/*
 * Runs whole game sessions over one watched preference store and checks both the amounts a session
 * reports and the raw text it leaves under each key. A test typically seeds or damages stored
 * text, calls Start to close the running session and open the next one on the same store, then
 * compares. Because the store outlives each session, an amount seen after a second Start has
 * passed through a write and a read. The store's counters show how writes are grouped, and its
 * failOnKey setting shows what a failed write leaves behind. Text that cannot be read is looked
 * for under a spare key ending in ".damaged".
 */
#include "game/MainGame/DataManagement/MainDataManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/CloudBoardDataSaveStrategy.h"
#include "game/MainGame/DataManagement/CloudStorageDataSaveStrategy.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using testing::kCoins;
using testing::kEnergy;
using testing::kNotes;
using testing::WalletSession;

engine::json::Value Parsed(const std::string& text) {
    return engine::json::Parse(text);
}
// Copies each key with its typed value in the store's own order, so two snapshots compare equal
// only if no key was added, dropped, changed or moved between them.
std::vector<std::pair<std::string, engine::PrefValue>> AllEntries() {
    std::vector<std::pair<std::string, engine::PrefValue>> all;
    for (const engine::PrefEntry& entry : engine::Prefs::Entries())
        all.emplace_back(entry.key, entry.value);
    return all;
}
// A member that holds a JSON text of its own, parsed a second time.
engine::json::Value Embedded(const engine::json::Value& object, const char* member) {
    // A missing member or one that is not a string throws here, so each use also checks that the
    // section is stored as text and not as a nested object.
    return engine::json::Parse(object.at(member).get<std::string>());
}

// The store belongs to the fixture and not to the session, which is what lets a test restart the
// game and find the data of the run before.
class MainDataManagerTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the store already exists when it is
    // installed, and no session can start before it is in place.
    MainDataManagerTest() { engine::Prefs::Use(store); }
    ~MainDataManagerTest() override {
        // The session goes before the store is unplugged. Left to member destruction, it would end
        // only after this body, with preferences already switched away from the store.
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    void Start() {
        // The old session is ended first. Assigning alone would build the new session while the
        // old one was still alive, and two sessions would overlap on one store.
        session.reset();
        session = std::make_unique<WalletSession>();
    }
    DataManager& wallet() { return *session->wallet; }
    std::string Stored(const char* key) { return engine::Prefs::GetString(key); }

    std::shared_ptr<testing::WatchedStore> store = std::make_shared<testing::WatchedStore>();
    std::unique_ptr<WalletSession> session;
};

// The first start has to write the keys on its own, since the test changes nothing before looking
// at them. It then checks that a second start over that data is a pure read.
TEST_F(MainDataManagerTest, FreshInstallWritesEveryKeyInItsShapeAndReadsItBack) {
    Start();
    engine::json::Value synced = Parsed(Stored("CurrencyDataManager"));
    EXPECT_EQ(synced.size(), 3u);  // the synced sections, each embedded as a string
    EXPECT_EQ(Embedded(synced, "Currency")["Coin"], engine::json::Value({{"value", kCoins}}));
    EXPECT_EQ(Embedded(synced, "EventTokens").size(), 2u);
    EXPECT_EQ(Embedded(synced, "Gift"), Parsed(R"({"giftRewardList":[]})"));
    EXPECT_EQ(Stored("GamePlayDataManager"), "{}");

    engine::json::Value local = Parsed(Stored("PlayerNotSyncData"));
    ASSERT_EQ(local.size(), 1u);  // the empty board-side part is left out
    // Three levels are unpacked here: the device-only key holds an object, its wallet member is a
    // text holding another object, and each section in that is a text again.
    engine::json::Value walletLocal = Embedded(local, "CurrencyDataManager");
    EXPECT_EQ(Embedded(walletLocal, "EnergySystemEnergy")["Energy"]["value"], kEnergy);
    EXPECT_EQ(Embedded(walletLocal, "InfiniteEnergy"), Parsed(R"({"isInfiniteActive":false,"endTime":0.0})"));

    // Loading what was just written must not reformat it, add a key or set anything aside.
    // Comparing all entries catches each of these, where comparing single amounts would not.
    auto before = AllEntries();
    Start();
    EXPECT_EQ(AllEntries(), before);
    EXPECT_EQ(wallet().GetRewardValue("Coin"), kCoins);
}

// A save compares each key's new text with what was last written and skips the equal ones. Gem and
// Energy are chosen because they land under different keys, so each round proves that the other
// key stayed untouched.
TEST_F(MainDataManagerTest, AWalletChangeWritesOnlyTheKeyWhoseTextChangedInOneTransaction) {
    struct Case {
        const char* id;
        const char* key;
    } cases[] = {
        {"Gem", "CurrencyDataManager"},   // a synced section
        {"Energy", "PlayerNotSyncData"},  // a device-only one
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::string before = Stored(c.key);
        // The counters run on from the first start, so only the differences measured around the
        // change count.
        int writes = store->writes, batches = store->batchesEnded;
        wallet().AddRewardValue(c.id, 5, false);
        EXPECT_EQ(store->writes - writes, 1);
        EXPECT_EQ(store->batchesEnded - batches, 1);
        EXPECT_NE(Stored(c.key), before);
    }
    // This one is an absolute total, so it covers the writes of the first start as well as those
    // of the two changes.
    EXPECT_EQ(store->writesOutsideBatch, 0);
    // Only a restart shows that the two separate writes together hold the full state.
    Start();
    EXPECT_EQ(wallet().GetRewardValue("Gem"), testing::kGems + 5);
    EXPECT_EQ(wallet().GetRewardValue("Energy"), kEnergy + 5);
}

// BeginAction holds saves back until EndAction, so a group of changes reaches the store together
// or, before the end, not at all.
TEST_F(MainDataManagerTest, SavesInsideAnActionAreWrittenOnceWhenItEnds) {
    Start();
    int writes = store->writes, batches = store->batchesEnded;
    session->saves->BeginAction();
    wallet().AddRewardValue("Gem", 5, false);
    wallet().AddRewardValue("Coin", 7, false);
    wallet().AddRewardValue("Energy", 1, false);
    EXPECT_EQ(store->writes, writes) << "nothing before the action ends";
    session->saves->EndAction();
    // Three amounts changed but only two keys: Gem and Coin share the synced wallet text, while
    // Energy sits in the device-only one.
    EXPECT_EQ(store->writes - writes, 2);  // each changed key once
    EXPECT_EQ(store->batchesEnded - batches, 1);

    // Each frame is an action of its own; one that changes nothing writes nothing.
    writes = store->writes;
    session->engine.RunFrames(3);
    EXPECT_EQ(store->writes, writes);
}

// A failed text must not be remembered as written. If it were, the later Energy save would compare
// the wallet's synced text with it, find no difference and leave the old Gem amount in the store.
TEST_F(MainDataManagerTest, AKeyWhoseWriteFailedIsWrittenByTheNextSave) {
    Start();
    // Writes to this one key fail while the others still succeed.
    store->failOnKey = "CurrencyDataManager";
    engine::LogCapture log;
    wallet().AddRewardValue("Gem", 5, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "writing failed"));
    store->failOnKey.clear();
    wallet().AddRewardValue("Energy", 1, false);  // another part: the wallet's synced text is unchanged since
    EXPECT_EQ(Embedded(Parsed(Stored("CurrencyDataManager")), "Currency")["Gem"]["value"],
              testing::kGems + 5);
}

// The old layout keeps the managers' texts together in one blob, which is split into a key per
// manager on load. Both places are seeded with different Coin amounts, 5 and 777, so the result
// shows which one was used.
TEST_F(MainDataManagerTest, LegacyBlobIsMigratedAndThenDeleted) {
    engine::Prefs::SetString("CurrencyDataManager", R"({"Currency":"{\"Coin\":{\"value\":5}}"})");
    // The backslashes multiply because each level is a text inside a text: the blob holds the
    // manager's text, which holds the section's text.
    engine::Prefs::SetString(
        "PlayerSyncData",
        R"({"CurrencyDataManager":"{\"Currency\":\"{\\\"Coin\\\":{\\\"value\\\":777}}\"}"})");
    Start();
    EXPECT_EQ(wallet().GetRewardValue("Coin"), 777);  // the blob wins over the per-manager key
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerSyncData"));
    // ... and the key it replaced is kept, not lost.
    EXPECT_EQ(Stored("CurrencyDataManager.damaged"), R"({"Currency":"{\"Coin\":{\"value\":5}}"})");
    EXPECT_EQ(Embedded(Parsed(Stored("CurrencyDataManager")), "Currency")["Coin"]["value"], 777);
}

// The blob may go only once its content is stored elsewhere. Here the write to the manager's key
// fails, so deleting the blob anyway would lose the only stored copy of the 777 coins.
TEST_F(MainDataManagerTest, FailedWriteBackLeavesTheLegacyBlobInPlace) {
    std::string legacy = R"({"CurrencyDataManager":"{\"Currency\":\"{\\\"Coin\\\":{\\\"value\\\":777}}\"}"})";
    engine::Prefs::SetString("PlayerSyncData", legacy);
    store->failOnKey = "CurrencyDataManager";
    engine::LogCapture log;
    Start();
    // A failed write does not fail the load: the session runs on with the amounts it read from the
    // blob.
    EXPECT_TRUE(session->saves->IsLoaded());
    EXPECT_EQ(Stored("PlayerSyncData"), legacy);
    EXPECT_EQ(wallet().GetRewardValue("Coin"), 777);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "disk full"));

    store->failOnKey.clear();  // the next start migrates it
    Start();
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerSyncData"));
    EXPECT_EQ(wallet().GetRewardValue("Coin"), 777);
}

// Each row damages one key after a normal run and checks how far the loss spreads. Only the
// smallest part that cannot be read starts over, and its text is kept under a key naming the path
// to it.
TEST_F(MainDataManagerTest, DamagedTextIsKeptAsideAndTheRestLoads) {
    // The brackets match, so this is well-formed but 100,000 levels deep, where code recursing
    // once per level could exhaust the stack. It has to be refused and kept aside like malformed
    // text.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* key;
        std::string text;
        // A damaged synced key costs the coins but leaves Energy at 7. A damaged device-only key
        // leaves 9 coins but resets Energy to its default.
        int coins, energy;   // after the start
        // The path grows with the depth of the damage. A Currency section that is an object gives
        // "CurrencyDataManager.Currency.damaged", while a readable section holding "Coin":5 gives
        // "CurrencyDataManager.Currency.Coin.damaged".
        const char* backup;  // the key the bad text is kept under
        std::string kept;    // the text kept there
    } cases[] = {
        {"CurrencyDataManager", "{not json", kCoins, 7, "CurrencyDataManager.damaged", "{not json"},
        {"CurrencyDataManager", "[1,2]", kCoins, 7, "CurrencyDataManager.damaged", "[1,2]"},
        {"CurrencyDataManager", "", kCoins, 7, "CurrencyDataManager.damaged", ""},
        {"CurrencyDataManager", deep, kCoins, 7, "CurrencyDataManager.damaged", deep},
        // One amount that does not read: only it starts over.
        {"CurrencyDataManager", R"({"Currency":"{\"Coin\":{\"value\":\"many\"}}"})", kCoins, 7,
         "CurrencyDataManager.Currency.Coin.damaged", R"({"value":"many"})"},
        {"CurrencyDataManager", R"({"Currency":"{\"Coin\":5}"})", kCoins, 7,
         "CurrencyDataManager.Currency.Coin.damaged", "5"},
        // A section that is not a text: it starts over.
        {"CurrencyDataManager", R"({"Currency":{"Coin":5}})", kCoins, 7,
         "CurrencyDataManager.Currency.damaged", R"({"Coin":5})"},
        {"PlayerNotSyncData", "{\"CurrencyDataManager\":", 9, kEnergy, "PlayerNotSyncData.damaged",
         "{\"CurrencyDataManager\":"},
        {"PlayerNotSyncData", "", 9, kEnergy, "PlayerNotSyncData.damaged", ""},
        {"PlayerNotSyncData", R"({"CurrencyDataManager":"{\"EnergySystemEnergy\":\"[\"}"})", 9, kEnergy,
         "PlayerNotSyncData.CurrencyDataManager.EnergySystemEnergy.damaged", "["},
        {"PlayerNotSyncData", R"({"CurrencyDataManager":7})", 9, kEnergy,
         "PlayerNotSyncData.CurrencyDataManager.damaged", "7"},
    };
    for (const Case& c : cases) {
        // Cutting the text keeps the 200,000 characters of the deep row out of a failure message.
        SCOPED_TRACE(c.text.substr(0, 60));
        engine::Prefs::DeleteAll();
        Start();
        // Adding the difference to the default brings Coin to 9 and Energy to 7, so an amount that
        // survived can be told from one that started over.
        wallet().AddRewardValue("Coin", 9 - kCoins, false);
        wallet().AddRewardValue("Energy", 7 - kEnergy, false);
        // This overwrites one key behind the running session, after its saves, so the other keys
        // still hold the 9 and the 7.
        engine::Prefs::SetString(c.key, c.text);
        // Capturing starts only now, so the messages come from the restart and not from the setup
        // above.
        engine::LogCapture log;
        Start();
        EXPECT_TRUE(session->saves->IsLoaded());
        EXPECT_EQ(wallet().GetRewardValue("Coin"), c.coins);
        EXPECT_EQ(wallet().GetRewardValue("Energy"), c.energy);
        EXPECT_EQ(wallet().GetRewardValue("Note"), kNotes);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("kept aside as '") + c.backup + "'"));
        EXPECT_EQ(Stored(c.backup), c.kept);
        // The restart also has to replace the bad text, or the next one would meet the same damage
        // again.
        EXPECT_NO_THROW(engine::json::Parse(Stored(c.key)));  // written anew
    }
}

// Goes one level deeper than a damaged section: Coin alone is bad, while Gem and Note beside it in
// the same section must keep their stored amounts.
TEST_F(MainDataManagerTest, AnAmountThatDoesNotReadLeavesTheSectionsOtherAmounts) {
    struct Case {
        // 2147483648 is one more than a signed 32-bit integer can hold, and 1.5 is not whole.
        // Neither is clamped or rounded to fit; Coin goes back to its default instead.
        const char* coin;    // the stored Coin entry
        const char* kept;    // what is kept aside
        const char* reason;  // what the log says
    } cases[] = {
        {R"({"value":null})", R"({"value":null})", "value is null"},
        {R"({"value":2147483648})", R"({"value":2147483648})", "value"},
        {R"({"value":1.5})", R"({"value":1.5})", "value"},
        {R"("lots")", R"("lots")", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        engine::Prefs::DeleteAll();
        // The Coin entry is spliced in as raw JSON, so the section as a whole stays well formed
        // and only that entry has the wrong shape.
        std::string currency =
            std::string(R"({"Coin":)") + c.coin + R"(,"Gem":{"value":41},"Note":{"value":6}})";
        // Dump escapes the quotes of the section, which turns it into the embedded text the loader
        // expects.
        engine::Prefs::SetString("CurrencyDataManager",
                                 engine::json::Dump(engine::json::Value{{"Currency", currency}}));
        engine::LogCapture log;
        Start();
        EXPECT_EQ(wallet().GetRewardValue("Coin"), kCoins);
        EXPECT_EQ(wallet().GetRewardValue("Gem"), 41);
        EXPECT_EQ(wallet().GetRewardValue("Note"), 6);
        EXPECT_EQ(Stored("CurrencyDataManager.Currency.Coin.damaged"), c.kept);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
        // A backup of the whole section would mean that Gem and Note had been thrown away with
        // Coin.
        EXPECT_FALSE(engine::Prefs::HasKey("CurrencyDataManager.Currency.damaged"));
        // Gem goes from 41 to 42 and Note stays 6 over another restart, so saving after a partial
        // load does not put defaults over the amounts that were read.
        wallet().AddRewardValue("Gem", 1, false);  // the next save keeps the amounts that read
        Start();
        EXPECT_EQ(wallet().GetRewardValue("Gem"), 42);
        EXPECT_EQ(wallet().GetRewardValue("Note"), 6);
    }
}

TEST_F(MainDataManagerTest, ANumberWhereAManagersTextBelongsIsKeptAside) {
    Start();
    wallet().AddRewardValue("Energy", 7 - kEnergy, false);
    // The value goes into the integer slot of a key that is expected to hold text. A plain text
    // read could miss it, so its decimal form has to turn up in the backup.
    engine::Prefs::SetInt("CurrencyDataManager", 555);
    Start();
    EXPECT_EQ(Stored("CurrencyDataManager.damaged"), "555");
    EXPECT_EQ(wallet().GetRewardValue("Coin"), kCoins);
    EXPECT_EQ(wallet().GetRewardValue("Energy"), 7);  // the device-only part still read
    EXPECT_NO_THROW(engine::json::Parse(Stored("CurrencyDataManager")));
}

// The Currency text breaks off in the middle, while the two sections beside it are complete and
// must come through with their stored values.
TEST_F(MainDataManagerTest, ADamagedSectionLeavesTheOtherSectionsAsTheyWere) {
    engine::json::Value synced = {
        {"Currency", "{\"Coin\":"},
        {"EventTokens", R"({"HalloweenToken":{"value":4},"HotPlateTicket":{"value":2}})"},
        {"Gift", R"({"giftRewardList":["L2_Flower","L1_Flower"]})"},
    };
    engine::Prefs::SetString("CurrencyDataManager", engine::json::Dump(synced));
    Start();
    EXPECT_EQ(wallet().GetRewardValue("Coin"), kCoins);
    EXPECT_EQ(wallet().GetRewardValue("HalloweenToken"), 4);
    EXPECT_EQ(wallet().GetRewardValue("HotPlateTicket"), 2);
    // Both sides are parsed, so spacing does not matter, but the order of the two gifts does.
    EXPECT_EQ(Embedded(Parsed(Stored("CurrencyDataManager")), "Gift"),
              Parsed(R"({"giftRewardList":["L2_Flower","L1_Flower"]})"));
    EXPECT_EQ(Stored("CurrencyDataManager.Currency.damaged"), "{\"Coin\":");
}

// The blob normally wins over a manager's own key, but only with an entry that can be read. Here
// the wallet's entry breaks off, so the 555 coins under its own key have to stand.
TEST_F(MainDataManagerTest, ADamagedLegacyEntryKeepsTheManagersOwnKey) {
    std::string own = R"({"Currency":"{\"Coin\":{\"value\":555}}"})";
    engine::Prefs::SetString("CurrencyDataManager", own);
    // Three kinds of entry at once: a text that breaks off, a number where a text belongs, and a
    // readable text under a name no manager uses.
    engine::Prefs::SetString(
        "PlayerSyncData",
        R"({"CurrencyDataManager":"{\"Currency\":","GamePlayDataManager":5,"OldManager":"{}"})");
    Start();
    EXPECT_EQ(wallet().GetRewardValue("Coin"), 555);
    // The blob goes even though two entries failed, because both now have a backup and the third
    // has a key of its own.
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerSyncData"));
    EXPECT_EQ(Stored("PlayerSyncData.CurrencyDataManager.damaged"), "{\"Currency\":");
    EXPECT_EQ(Stored("PlayerSyncData.GamePlayDataManager.damaged"), "5");
    EXPECT_FALSE(engine::Prefs::HasKey("CurrencyDataManager.damaged"));  // the own key was read, not replaced
    EXPECT_EQ(Stored("OldManager"), "{}");  // no manager claims it: moved to its own key all the same

    engine::Prefs::SetString("PlayerSyncData", "{broken");  // the whole blob: same road
    Start();
    EXPECT_EQ(wallet().GetRewardValue("Coin"), 555);
    EXPECT_EQ(Stored("PlayerSyncData.damaged"), "{broken");
}

// Without the comparison with earlier backups, a text that keeps coming back would fill the store
// with copies. Without the numbered names, a later damage would overwrite the first one kept.
TEST_F(MainDataManagerTest, ADamagedTextMetAgainIsKeptOnceAndANewOneBesideIt) {
    // The first "{one" takes the plain backup name, the second matches it and adds nothing, and
    // "{two" differs and so gets the suffix 2.
    for (const char* text : {"{one", "{one", "{two"}) {
        engine::Prefs::SetString("CurrencyDataManager", text);
        Start();
    }
    EXPECT_EQ(Stored("CurrencyDataManager.damaged"), "{one");
    EXPECT_EQ(Stored("CurrencyDataManager.damaged.2"), "{two");
    EXPECT_FALSE(engine::Prefs::HasKey("CurrencyDataManager.damaged.3"));
}

// Absence is not damage: an amount with no stored entry starts at its default while its neighbours
// keep theirs. The rows cover a missing key, a missing section, a section without the id and an
// empty section.
TEST_F(MainDataManagerTest, WalletSectionsMissingFromBothPartsOrMissingIdsStartAtDefaults) {
    struct Case {
        const char* synced;
        const char* local;  // "" = no device-only blob at all
        const char* id;
        int expected;
    } cases[] = {
        {R"({"Currency":"{\"Coin\":{\"value\":5}}"})", "", "Energy", kEnergy},
        {R"({"Currency":"{\"Coin\":{\"value\":5}}"})", "", "Note", kNotes},
        {R"({"Currency":"{\"Coin\":{\"value\":5}}"})", "", "Coin", 5},
        {R"({"EventTokens":"{}"})", "", "HotPlateTicket", 0},
        {R"({"Currency":"{}"})", R"({"CurrencyDataManager":"{\"EnergySystemEnergy\":\"{}\"}"})", "Energy",
         kEnergy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString("CurrencyDataManager", c.synced);
        // An empty row must leave the key out. Storing an empty string would be the damaged case
        // instead, which is kept aside.
        if (*c.local != '\0') engine::Prefs::SetString("PlayerNotSyncData", c.local);
        Start();
        EXPECT_EQ(wallet().GetRewardValue(c.id), c.expected);
        // No row stores this section, so it has to start inactive each time.
        EXPECT_EQ(wallet().GetRewardValue("InfiniteEnergy"), 0);
    }
}

// The board side follows the same rule as the wallet, down to single cells: one unreadable cell or
// record is set aside and its neighbours load.
TEST_F(MainDataManagerTest, TheBoardSideKeepsEveryPartThatReads) {
    // Each flaw sits at another depth: a slot count that is text, a cell key that is no number, a
    // cell that is no text, a cell list that is an array, and an entry that is no object.
    engine::Prefs::SetString("GamePlayDataManager", R"({"Board":{"storageData":{"CurrentSlotCount":"many"},
        "BoardData":{"0":"{\"itemId\":\"L1_Flower\"}","abc":"{\"itemId\":\"L2_Flower\"}","7":7},"levelData":null},
        "Storage":{"storageData":{"CurrentSlotCount":4},"BoardData":[1],"levelData":null},"Odd":5})");
    Start();
    ASSERT_TRUE(session->board->GetBoardData("Board"));
    // Of the three stored cells only cell 0 has both a numeric key and a text value.
    EXPECT_EQ(*session->board->GetBoardData("Board"),
              (PlayerGameDataManager::BoardMap{{0, R"({"itemId":"L1_Flower"})"}}));
    // The slot record of the same entry failed, which must not take the cells above with it.
    EXPECT_FALSE(session->board->GetStorageData("Board"));
    EXPECT_EQ(session->board->GetStorageData("Storage")->CurrentSlotCount, 4);
    EXPECT_FALSE(engine::Prefs::HasKey("GamePlayDataManager.damaged"));
    struct Kept {
        const char* key;
        // A part that was already parsed is kept as JSON, so the cell under "abc" keeps its outer
        // quotes. A section text that would not parse is kept raw.
        const char* text;
    } kept[] = {
        {"GamePlayDataManager.Board.BoardData.abc.damaged", R"("{\"itemId\":\"L2_Flower\"}")"},
        {"GamePlayDataManager.Board.BoardData.7.damaged", "7"},
        {"GamePlayDataManager.Board.storageData.damaged", R"({"CurrentSlotCount":"many"})"},
        {"GamePlayDataManager.Storage.BoardData.damaged", "[1]"},
        {"GamePlayDataManager.Odd.damaged", "5"},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(Stored(k.key), k.text);
    }
}

// Two save components write into one session, one synced and one device-only, and each record must
// appear under its own key and still be found after a restart.
TEST_F(MainDataManagerTest, BoardSideKeepsSyncedAndDeviceOnlyRecordsApart) {
    Start();
    CloudBoardDataSaveStrategy& boardSave =
        engine::GameObject::Create("BoardSave").AddComponent<CloudBoardDataSaveStrategy>();
    boardSave.id = ComponentId("Board");
    CloudStorageDataSaveStrategy& storageSave =
        engine::GameObject::Create("StorageSave").AddComponent<CloudStorageDataSaveStrategy>();
    storageSave.id = ComponentId("Storage");
    // This flag sends the record to the device-only key. The board component keeps its default,
    // and its record lands in the synced one.
    storageSave.isSyncWithCloud = false;

    boardSave.SaveData({{0, R"({"itemId":"L1_Flower"})"}, {8, ""}});
    StoragePlayerData storage;
    storage.CurrentSlotCount = 4;
    storageSave.SaveData(storage);

    engine::json::Value synced = Parsed(Stored("GamePlayDataManager"));
    // The comparison covers the whole object, so a Storage entry leaking into the synced side
    // would fail it. Cell 8 was saved with an empty text and stays in the list.
    EXPECT_EQ(
        synced,
        Parsed(
            R"({"Board":{"storageData":null,"BoardData":{"0":"{\"itemId\":\"L1_Flower\"}","8":""},"levelData":null}})"));
    engine::json::Value local = Embedded(Parsed(Stored("PlayerNotSyncData")), "GamePlayDataManager");
    EXPECT_EQ(local["Storage"]["storageData"]["CurrentSlotCount"], 4);

    Start();
    ASSERT_TRUE(session->board->GetBoardData("Board"));
    EXPECT_EQ(session->board->GetBoardData("Board")->at(0), R"({"itemId":"L1_Flower"})");
    EXPECT_EQ(session->board->GetStorageData("Storage")->CurrentSlotCount, 4);
    // A board without cells and a storage without slots read as none.
    session->board->SetBoardData("Board", {}, true);
    session->board->SetStorageData("Storage", StoragePlayerData{}, false);
    EXPECT_FALSE(session->board->GetBoardData("Board"));
    EXPECT_FALSE(session->board->GetStorageData("Storage"));
}

}  // namespace
}  // namespace game
