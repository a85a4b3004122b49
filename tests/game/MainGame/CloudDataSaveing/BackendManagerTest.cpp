/*
 * Plays the cloud save against a backend held in a temporary folder: local records are packed into
 * a queue of batches, uploaded with retries, and guarded by a data version that every accepted
 * write raises. The fixture logs in through the service, then lets a second connection to the same
 * store act as another device or look at what really arrived. Most tests set preferences, start a
 * run, advance simulated time and compare three things: the queue, the server's version and the
 * version this device remembers. When the versions disagree the player has to choose in the
 * conflict dialog, and the later tests follow both choices, the periodic upload and the logout.
 */
#include "game/MainGame/CloudDataSaveing/BackendManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/BackendStore.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/LocalBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/CloudDataSaveing/CloudSaveSet.h"
#include "game/MainGame/CloudDataSaveing/DataConflictView.h"
#include "game/MainGame/CloudDataSaveing/DeviceManager.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The currency table is stored as JSON text inside JSON, so it is dumped twice. Wallet(120) gives
// 120 coins, 3 gems and level 4; two wallets with equal numbers give equal texts, which lets the
// tests compare them as strings.
std::string Wallet(int coins, int gems = 3, int level = 4) {
    engine::json::Value currency = {
        {"Coin", {{"value", coins}}}, {"Gem", {{"value", gems}}}, {"XP Level", {{"value", level}}}};
    return engine::json::Dump(engine::json::Value{{"Currency", engine::json::Dump(currency)}});
}

/// The backend manager with the two views it opens, over the local backend in
/// a temporary data folder. A second connection to the backend's file plays
/// the other device and reads what the server holds.
class BackendManagerTest : public ::testing::Test {
protected:
    BackendManagerTest() {
        // The replacements go in before the world and the managers exist, so that nothing started
        // by them reaches the real preferences, data folder or network.
        engine::Prefs::Use(prefs);
        engine::DataFolder::SetOverride(data.Path());
        engine::BackendService::Use(service);
        engine::Http::Use(network);
        // The flag is read at each request, so a test that flips it changes the answer of the next
        // internet check.
        network->SetHandler([this](const engine::HttpRequest&) {
            return engine::FakeHttpClient::Answer(online ? 200 : 503);
        });
        world = std::make_unique<testing_support::EngineWorld>();
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        // The object stays inactive until the address and both view lists are filled in, so the
        // components become active with everything in place.
        managers.SetActive(false);
        managers.AddComponent<InternetChecker>()._URL = "http://check.test/ping";
        backend = &managers.AddComponent<BackendManager>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        dialog = &DataConflictView::Template(canvas);
        overlay = &InGameLoadingView::Template(canvas);
        managers.AddComponent<GameplayUIManager>().views = {dialog};
        managers.AddComponent<GlobalUIManager>().views = {overlay};
        managers.SetActive(true);
    }
    ~BackendManagerTest() override {
        // The world goes first, while the services its objects use are still installed; only then
        // are the process-wide replacements taken out.
        world.reset();
        engine::Http::Use(nullptr);
        engine::BackendService::Use(nullptr);
        engine::DataFolder::SetOverride({});
        engine::Prefs::Use(nullptr);
    }

    /// Logs this device in to a fresh account of its own, as a login would hand it over.
    void Login(int threshold = 2, bool check = true) {
        std::optional<engine::BackendAnswer<engine::BackendLoginResult>> heard;
        service->LoginWithCustomId(
            {"bloomvale", "install-" + std::to_string(++accounts), std::string(32, 'a'), true},
            [&](const auto& answer) { heard = answer; });
        for (int i = 0; i < 5 && !heard; ++i)
            world->RunFrames(1);
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(heard && heard->ok);
        player = heard->value.playerId;
        backend->OnLoginDone(heard->value, threshold, check);
    }
    /// Another install writes the player's data, as device A would.
    void OtherDeviceWrites(std::map<std::string, std::string> records, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::UserDataUpdate update;
            update.data = records;
            update.installId = "device-a";
            ASSERT_TRUE(server.UpdateUserData(player, update).ok);
        }
    }
    // Reads through the second connection, so failures and lost answers arranged on the service do
    // not affect what the test sees.
    engine::BackendLoginResult OnServer() { return server.ReadUserData(player, "").value; }
    std::string ServerText(const std::string& key) {
        engine::BackendLoginResult held = OnServer();
        auto found = held.userData.find(key);
        // A missing key reads as an empty text; tests that must tell the two apart look at the
        // record map instead.
        return found == held.userData.end() ? "" : found->second.value;
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = dialog->gameObject().Find(path);
        engine::Text* text = object == nullptr ? nullptr : object->GetComponent<engine::Text>();
        // Returning the path makes a failed comparison say which label was not found.
        return text == nullptr ? "no text at " + path : text->text();
    }
    void Press(const std::string& path) {
        engine::GameObject* object = dialog->gameObject().Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    int QueuedKeys() const {
        int keys = 0;
        for (const ServerSaveQueueConfig& batch : backend->serverSaveQueueConfigs)
            keys += static_cast<int>(batch.data.size());
        return keys;
    }
    // Turns the stored entries into one text, so that comparing a copy from before with one from
    // after shows that no record was added, removed or changed.
    static std::string Dump(const std::vector<engine::PrefEntry>& entries) {
        std::string text;
        for (const engine::PrefEntry& entry : entries)
            text += entry.key + "=" + engine::Prefs::GetString(entry.key) + "\n";
        return text;
    }
    /// Every row of the upload set saved with a readable record.
    static void SaveEveryRecord() {
        // Later lines override earlier ones, so the general text comes first and the special
        // shapes follow. The shapes matter because a row with a check is left out of the queue
        // when its text does not read.
        for (const CloudSaveSet::Row& row : CloudSaveSet::Rows()) {
            std::string text = row.check == nullptr ? "text of " + row.key : "{}";
            if (row.key == "DailyDeals" || row.key == "TUTORIAL_DATA_KEY") text = "[]";
            if (row.dataManager) text = Wallet(10);
            if (row.key == "GamePlayDataManager") text = R"({"COREGAME_LEVEL_DATA_KEY":{"levelData":{}}})";
            engine::Prefs::SetString(row.key, text);
        }
    }

    std::shared_ptr<engine::MemoryPreferenceStore> prefs = std::make_shared<engine::MemoryPreferenceStore>();
    engine::TempFolder data;
    std::shared_ptr<engine::LocalBackend> service = std::make_shared<engine::LocalBackend>("bloomvale");
    std::shared_ptr<engine::FakeHttpClient> network = std::make_shared<engine::FakeHttpClient>();
    bool online = true;  // what the internet check hears
    // Held by pointer so that it can be created after the replacements are installed and destroyed
    // before they are removed.
    std::unique_ptr<testing_support::EngineWorld> world;
    BackendManager* backend = nullptr;
    DataConflictView* dialog = nullptr;
    InGameLoadingView* overlay = nullptr;
    // Must stay below the temporary folder in this list, because members are initialised in order
    // and this one needs the folder's path.
    engine::BackendStore server{data / engine::LocalBackend::kFileName, "bloomvale"};
    std::string player;
    int accounts = 0;
};

TEST_F(BackendManagerTest, PacksTheUploadSetInBatchesOfEightInTableOrderSkippingWhatWasNeverSaved) {
    SaveEveryRecord();
    backend->PackLocalSaveData();
    // Fifteen records in batches of eight make one full batch and one of seven.
    ASSERT_EQ(backend->serverSaveQueueConfigs.size(), 2u);
    EXPECT_EQ(backend->serverSaveQueueConfigs[0].data.size(), 8u);
    EXPECT_EQ(backend->serverSaveQueueConfigs[1].data.size(), 7u);
    const std::vector<CloudSaveSet::Row>& rows = CloudSaveSet::Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(backend->serverSaveQueueConfigs[i < 8 ? 0 : 1].IsContainKey(rows[i].key)) << rows[i].key;

    // Packing again refreshes values in place.
    engine::Prefs::SetString("CurrencyDataManager", Wallet(99));
    backend->PackLocalSaveData();
    EXPECT_EQ(QueuedKeys(), 15);
    EXPECT_EQ(backend->serverSaveQueueConfigs[0].data["CurrencyDataManager"], Wallet(99));

    // Never saved ("null", empty) and damaged records take no slot.
    backend->serverSaveQueueConfigs.clear();
    engine::Prefs::SetString("DailyDeals", "null");
    engine::Prefs::SetString("FlashSale", "");
    engine::Prefs::DeleteKey("CharacterSaveKey");
    engine::Prefs::SetString("BonusBankPlayerData", "{broken");
    backend->PackLocalSaveData();
    // Four of the fifteen are left out and the remaining eleven close up as 8 and 3; a skipped
    // record leaves no gap in the first batch.
    ASSERT_EQ(backend->serverSaveQueueConfigs.size(), 2u);
    EXPECT_EQ(backend->serverSaveQueueConfigs[0].data.size(), 8u);
    EXPECT_EQ(backend->serverSaveQueueConfigs[1].data.size(), 3u);
    EXPECT_FALSE(backend->serverSaveQueueConfigs[0].IsContainKey("DailyDeals"));
    EXPECT_FALSE(backend->serverSaveQueueConfigs[0].IsContainKey("BonusBankPlayerData"));
}

TEST_F(BackendManagerTest, FailedBatchesAreRetriedThreeTimesAndARetryOfAnAppliedRequestIsNotAppliedTwice) {
    using engine::BackendErrors;
    // The failures and lost answers are what the backend is told to do; the last three fields are
    // what the queue and both versions must show afterwards. The fifteen records go up as two
    // batches, so a complete run ends at version 2.
    struct Case {
        const char* name;
        std::deque<std::string> failNext;
        int loseAnswers;
        bool queueEmpty;
        std::int64_t serverVersion;
        float localVersion;
    } cases[] = {
        {"four failures stop the run",
         {BackendErrors::ConnectionError, BackendErrors::ConnectionError, BackendErrors::ConnectionError,
          BackendErrors::ConnectionError},
         0,
         false,
         0,
         0.0f},
        {"one failure, then success", {BackendErrors::ServiceError}, 0, true, 2, 2.0f},
        {"an answer lost after the write", {}, 1, true, 2, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with empty preferences and a new account, so the expected versions
        // count from 0.
        engine::Prefs::DeleteAll();
        backend->serverSaveQueueConfigs.clear();
        Login();  // nothing saved yet: nothing goes up
        SaveEveryRecord();
        // The login step may already have touched the queue, so it is emptied and packed again to
        // start from exactly the fifteen records.
        backend->serverSaveQueueConfigs.clear();
        backend->PackLocalSaveData();
        service->failNext = c.failNext;
        service->loseNextAnswers = c.loseAnswers;
        backend->SaveData();
        world->Advance(3.0);
        EXPECT_EQ(backend->serverSaveQueueConfigs.empty(), c.queueEmpty);
        EXPECT_EQ(OnServer().dataVersion, c.serverVersion);
        EXPECT_EQ(BackendManager::LocalServerDataVersion(), c.localVersion);
        if (!c.queueEmpty) {
            EXPECT_EQ(QueuedKeys(), 15);  // nothing of a failed run leaves the queue
        }
    }
}

TEST_F(BackendManagerTest, TheLoginChecksTheVersionsAndAnUploadOverAnotherDevicesWriteIsRefused) {
    // The threshold is 2. A device at 0 facing a server at 7 is too far away and gets the dialog
    // at once. At 5 against 6 the gap of 1 passes the login check, the upload is attempted, and
    // the server refuses it because its version has moved on. Without the check, the upload goes
    // over version 7 and makes it 8.
    struct Case {
        const char* name;
        float localVersion;
        int serverVersion;
        bool check;
        bool dialog;
        std::int64_t versionAfter;  // what the server holds once it is over
    } cases[] = {
        {"never written: the local progress goes up", 0.0f, 0, true, false, 1},
        {"far apart: the dialog, nothing goes up", 0.0f, 7, true, true, 7},
        {"a device-id login that does not check", 0.0f, 7, false, false, 8},
        {"one write apart: refused as a conflict", 5.0f, 6, true, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog from the case before is closed and given time to finish, so that an active
        // dialog below belongs to this case.
        if (dialog->IsActive()) dialog->HideView();
        world->RunFrames(30);
        engine::Prefs::SetString("CurrencyDataManager", Wallet(120));
        BackendManager::SetLocalServerDataVersion(c.localVersion);
        backend->serverSaveQueueConfigs.clear();
        // The other device's writes come before this device logs in.
        std::optional<engine::BackendAnswer<engine::BackendLoginResult>> heard;
        // The shared login helper cannot be used here, since it hands the result to the manager at
        // once and the other device has to write in between.
        service->LoginWithCustomId(
            {"bloomvale", "install-" + std::to_string(++accounts), std::string(32, 'a'), true},
            [&](const auto& answer) { heard = answer; });
        world->RunFrames(2);
        ASSERT_TRUE(heard && heard->ok);
        player = heard->value.playerId;
        if (c.serverVersion > 0)
            OtherDeviceWrites({{"CurrencyDataManager", Wallet(900, 40, 9)}}, c.serverVersion);
        // The answer was taken before the other device wrote, so it is brought up to date to look
        // like a login made afterwards.
        heard->value.dataVersion = c.serverVersion;
        heard->value.userData = OnServer().userData;
        backend->OnLoginDone(heard->value, 2, c.check);
        world->Advance(3.0);
        EXPECT_EQ(dialog->IsActive(), c.dialog);
        // Both ways into the dialog, the gap seen at login and the refused upload, must leave the
        // manager waiting for a choice.
        EXPECT_EQ(backend->IsWaitingForChoice(), c.dialog);
        EXPECT_EQ(OnServer().dataVersion, c.versionAfter);
        if (c.dialog) {
            EXPECT_EQ(TextAt("Panel/ServerData/CoinValue"), "900");
            EXPECT_EQ(TextAt("Panel/ServerData/XP LevelValue"), "9");
            EXPECT_EQ(TextAt("Panel/LocalData/CoinValue"), "120");
            EXPECT_EQ(ServerText("CurrencyDataManager"), Wallet(900, 40, 9));  // nothing overwritten unasked
            backend->SaveData();  // nothing goes up while the player chooses
            world->Advance(3.0);
            EXPECT_EQ(OnServer().dataVersion, c.versionAfter);
        }
    }
}

TEST_F(BackendManagerTest, AConflictOverThisInstallsOwnLostWriteIsNoConflict) {
    Login();
    world->Advance(3.0);
    ASSERT_EQ(OnServer().dataVersion, 0);  // nothing saved yet
    engine::Prefs::SetString("CurrencyDataManager", Wallet(50));
    // Four lost answers cover the first try and its three retries. The write is applied once, so
    // the server reaches version 1 while this device still believes in 0.
    service->loseNextAnswers = 4;  // the write lands, every answer is lost
    backend->SaveData();
    world->Advance(3.0);
    EXPECT_EQ(OnServer().dataVersion, 1);
    EXPECT_EQ(BackendManager::LocalServerDataVersion(), 0.0f);

    // The next upload is based on version 0 and meets a server at 1. As the newer write came from
    // this same install, the manager carries on without asking, and the second write brings both
    // sides to 2.
    engine::Prefs::SetString("CurrencyDataManager", Wallet(60));
    backend->SaveData();
    world->Advance(4.0);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(ServerText("CurrencyDataManager"), Wallet(60));
    EXPECT_EQ(BackendManager::LocalServerDataVersion(), 2.0f);
}

TEST_F(BackendManagerTest, KeepingTheCloudCopyChecksEveryRecordBeforeWritingAnyAndThenTheVersion) {
    // The cloud copy is handed in directly, together with the coin text the dialog must show and
    // whether choosing that copy may succeed. A wallet that is missing or does not read shows a
    // dash.
    struct Case {
        const char* name;
        CloudSaveSet::ServerData server;
        const char* coins;  // shown on the cloud side
        bool taken;
    } cases[] = {
        {"a wallet that does not read", {{"CurrencyDataManager", {R"({"Currency":"oops"})"}}}, "-", false},
        {"no wallet", {{"DailyDeals", {"[]"}}}, "-", false},
        {"a record that does not read",
         {{"CurrencyDataManager", {Wallet(900)}}, {"DailyDeals", {"{"}}},
         "900",
         false},
        {"a readable copy",
         {{"CurrencyDataManager", {Wallet(900)}}, {"FlashSale", {"{}"}}, {"CharacterSaveKey", {"story"}}},
         "900",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString("CurrencyDataManager", Wallet(120));
        engine::Prefs::SetString("GamePlayDataManager", R"({"Board":"{}"})");
        engine::Prefs::SetString("DailyDeals", "[]");
        // Taken before the dialog opens, so a refused copy can be compared with the complete
        // earlier state.
        const std::string before = Dump(engine::Prefs::Entries());
        // Set by hand because no login ran in this test; it is the version this device must adopt
        // once the copy is accepted.
        backend->serverDataVersion = 7;
        backend->ShowDataConflictView(c.server);
        world->RunFrames(30);
        ASSERT_TRUE(dialog->IsActive());
        EXPECT_EQ(TextAt("Panel/ServerData/CoinValue"), c.coins);
        EXPECT_EQ(TextAt("Panel/LocalData/CoinValue"), "120");
        Press("Panel/CloudButton");
        world->RunFrames(30);
        if (!c.taken) {
            // In the third case the wallet is good and only the daily deals are broken, yet the
            // wallet must not be written either: the copy is taken whole or not at all.
            EXPECT_EQ(Dump(engine::Prefs::Entries()), before);
            world->RunFrames(120);            // long past the dialog's closing animation
            EXPECT_TRUE(dialog->IsActive());  // back to the choice
            EXPECT_TRUE(backend->IsWaitingForChoice());
            dialog->HideView();
            world->RunFrames(30);
            continue;
        }
        EXPECT_EQ(engine::Prefs::GetString("CurrencyDataManager"), Wallet(900));
        EXPECT_EQ(engine::Prefs::GetString("GamePlayDataManager"),
                  R"({"Board":"{}"})");  // the server had none
        // A local record the cloud copy lacks is removed, so the device does not end up with a
        // mixture of two saves. The board record checked above is the one in this test that
        // survives.
        EXPECT_FALSE(engine::Prefs::HasKey("DailyDeals"));
        EXPECT_EQ(engine::Prefs::GetString("FlashSale"), "{}");
        EXPECT_EQ(engine::Prefs::GetString("CharacterSaveKey"), "story");
        EXPECT_EQ(BackendManager::LocalServerDataVersion(), 7.0f);
    }
}

TEST_F(BackendManagerTest, KeepingThisDevicesProgressRemovesTheServersOtherKeysAndUploadsOverTheCopySeen) {
    engine::Prefs::SetString("CurrencyDataManager", Wallet(120));
    BackendManager::SetLocalServerDataVersion(0);
    std::optional<engine::BackendAnswer<engine::BackendLoginResult>> heard;
    service->LoginWithCustomId({"bloomvale", "install-keep", std::string(32, 'a'), true},
                               [&](const auto& answer) { heard = answer; });
    world->RunFrames(2);
    ASSERT_TRUE(heard && heard->ok);
    player = heard->value.playerId;
    // Three writes put the server at 3 against a local 0, which is over the threshold of 2 and
    // opens the dialog. Two of the keys have no local counterpart and must disappear later.
    OtherDeviceWrites({{"CurrencyDataManager", Wallet(900)}, {"DailyDeals", "[]"}, {"Stale", "x"}}, 3);
    heard->value.userData = OnServer().userData;
    heard->value.dataVersion = 3;
    backend->OnLoginDone(heard->value, 2, true);
    world->RunFrames(30);
    ASSERT_TRUE(dialog->IsActive());
    Press("Panel/LocalButton");
    // Two frames are enough for the overlay to appear but too few for the upload to finish, so its
    // text can still be read.
    world->RunFrames(2);
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_EQ(overlay->_loadingText.Get()->text(), BackendManager::kSyncingLocalToServer);
    world->Advance(3.0);
    EXPECT_FALSE(overlay->IsActive());
    engine::BackendLoginResult held = OnServer();
    // Removing the two other keys and writing the wallet raise the version by one in total, from 3
    // to 4.
    EXPECT_EQ(held.dataVersion, 4);
    ASSERT_EQ(held.userData.size(), 1u);
    EXPECT_EQ(held.userData["CurrencyDataManager"].value, Wallet(120));
    EXPECT_EQ(held.userData["CurrencyDataManager"].permission, engine::UserDataPermission::Private);
    EXPECT_EQ(BackendManager::LocalServerDataVersion(), 4.0f);
}

TEST_F(BackendManagerTest, ASaveDuringARunMakesOneMoreRunAndKeepsWhatChangedQueued) {
    engine::Prefs::SetString("CurrencyDataManager", Wallet(1));
    Login();  // the first run starts at once
    // Only two frames pass, which keeps the first run in progress with the old wallet already on
    // its way.
    world->RunFrames(2);
    ASSERT_TRUE(backend->IsUploading());
    engine::Prefs::SetString("CurrencyDataManager", Wallet(2));
    // Two requests during one run are remembered as a single further run; the version checked at
    // the end would be 3 if each counted.
    backend->SaveData();
    backend->SaveData();
    world->Advance(1.5);
    // The first run delivered the value it started with. Its key may leave the queue only if the
    // saved value is still the one that was sent; otherwise the newer wallet would be lost.
    EXPECT_EQ(ServerText("CurrencyDataManager"), Wallet(1));
    EXPECT_EQ(QueuedKeys(), 1);  // the changed wallet waits for the next run
    world->Advance(3.0);
    EXPECT_EQ(ServerText("CurrencyDataManager"), Wallet(2));
    EXPECT_EQ(OnServer().dataVersion, 2);  // two runs, not three
    EXPECT_TRUE(backend->serverSaveQueueConfigs.empty());
}

TEST_F(BackendManagerTest, TheUploadRepeatsEveryHundredSecondsWhileOnlineAndStopsAfterAnOfflineCheck) {
    engine::Prefs::SetString("CurrencyDataManager", Wallet(1));
    Login();
    world->Advance(3.0);
    ASSERT_EQ(OnServer().dataVersion, 1);
    // Two seconds more than the interval, so that the internet check and a possible upload have
    // time to finish.
    world->Advance(102.0);
    EXPECT_EQ(OnServer().dataVersion, 1);  // idle: nothing changed, nothing goes up
    engine::Prefs::SetString("CurrencyDataManager", Wallet(2));
    world->Advance(102.0);
    EXPECT_EQ(OnServer().dataVersion, 2);  // 100 s after the last check
    EXPECT_EQ(ServerText("CurrencyDataManager"), Wallet(2));
    online = false;
    engine::Prefs::SetString("CurrencyDataManager", Wallet(3));
    // The check due in this span hears the 503, so the changed wallet stays on the device and the
    // repetition ends.
    world->Advance(110.0);
    EXPECT_EQ(OnServer().dataVersion, 2);
    online = true;
    world->Advance(250.0);
    EXPECT_EQ(OnServer().dataVersion, 2);  // no periodic upload until another run ends
    // An upload asked for directly starts the repetition again: it brings the server to 3, and the
    // next periodic run follows within the 105 s advanced after it.
    backend->SaveData();
    world->Advance(5.0);
    EXPECT_EQ(OnServer().dataVersion, 3);
    engine::Prefs::SetString("CurrencyDataManager", Wallet(4));
    world->Advance(100.0);
    EXPECT_EQ(OnServer().dataVersion, 4);  // that run, and the periodic one after it
}

TEST_F(BackendManagerTest, LogoutSavesFirstThenWipesTheStoreAndTheInstallButNotThePlatformAccount) {
    using engine::BackendErrors;
    engine::CredentialStore credentials = engine::CredentialStore::Default();
    // An entry that does not belong to the install, stored beside the install's secret to show
    // that the logout removes only the latter.
    credentials.Set("platformAccount", "{}");
    // Makes sure there is a secret to begin with; without it, the check at the end that it is gone
    // would prove nothing.
    ASSERT_FALSE(DeviceManager::GetInstallSecret().empty());
    engine::Prefs::SetString("CurrencyDataManager", Wallet(300));
    Login();
    world->Advance(3.0);
    int loggedOut = 0;
    engine::Subscription heard = backend->onLoggedOut.Add([&] { ++loggedOut; });

    // Offline first: the failed run hides the popup and nothing is wiped.
    engine::Prefs::SetString("CurrencyDataManager", Wallet(301));
    // Four errors use up the first try and all three retries, so the run started by the logout
    // fails for good.
    service->failNext = {BackendErrors::ConnectionError, BackendErrors::ConnectionError,
                         BackendErrors::ConnectionError, BackendErrors::ConnectionError};
    backend->OnLogout();
    world->RunFrames(1);
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_EQ(overlay->_loadingText.Get()->text(), BackendManager::kSavingInProgress);
    world->Advance(3.0);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_EQ(loggedOut, 0);
    EXPECT_TRUE(engine::Prefs::HasKey("CurrencyDataManager"));

    // A later run that succeeds ends the logout.
    backend->SaveData();
    world->Advance(3.0);
    EXPECT_EQ(loggedOut, 1);
    // The newest wallet reached the server before the local store was emptied. In the opposite
    // order the progress made since the last upload would be lost.
    EXPECT_EQ(ServerText("CurrencyDataManager"), Wallet(301));
    EXPECT_TRUE(engine::Prefs::Entries().empty());
    EXPECT_FALSE(BackendManager::IsLoggedIn());
    EXPECT_FALSE(credentials.Get(DeviceManager::kSecretKey).has_value());
    EXPECT_TRUE(credentials.Get("platformAccount").has_value());
    // The install's identity is kept in two places, a secret among the credentials and an id in a
    // file, and both must be gone after the logout.
    EXPECT_FALSE(std::filesystem::exists(data / DeviceManager::kInstallIdFile));
}

}  // namespace
}  // namespace game
