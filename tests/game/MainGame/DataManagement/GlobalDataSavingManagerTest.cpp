/*
 * Saves each kind of player record through the manager and checks that it reads back equal after a
 * new start, then covers empty, cleared and damaged records, the dump of local data and its export
 * to a file. The Filled templates build a recognisable record for each type. A Session is one run
 * of the game; replacing it discards the manager and its memory, while the fixture's store keeps
 * what was saved. So whatever a getter returns after NewStart must have come from the store.
 */
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"

#include <gtest/gtest.h>

#include <string>

#include <memory>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/MainGame/Debug/DebugSettings.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// This general form fits only records with a fields map. A type without one needs its own
// specialisation, placed before the first use of Filled for that type, or the build breaks.
template <class R>
R Filled(const char* marker) {
    R record;
    record.fields["marker"] = marker;
    record.fields["count"] = 3;
    return record;
}

// The book has its own fields: one seen item stands in for the marker.
template <>
DiscoveryPlayerData Filled<DiscoveryPlayerData>(const char* marker) {
    DiscoveryPlayerData record;
    record.SetData(marker, "Flower", ItemState::Discovered);
    return record;
}

// A deal's stock has its own fields: the deal's id stands in for the marker.
template <>
LocalDealPlayerData Filled<LocalDealPlayerData>(const char* marker) {
    return {marker, 3};
}

// The flash sale's record has its own fields: a card's deal id stands in for the marker.
template <>
LocalFlashSalePlayerData Filled<LocalFlashSalePlayerData>(const char* marker) {
    LocalFlashSalePlayerData record;
    record.totalCardChanged = 2;
    record.dealPlayerDatas = std::vector<LocalDealPlayerData>{{marker, 3}};
    return record;
}

// The offers' records have their own fields: a name or a count stands in for the marker.
template <>
AllIAPOfferPlayerData Filled<AllIAPOfferPlayerData>(const char* marker) {
    return {{{marker, 3, "2024-05-01T00:00:00Z"}}};
}
template <>
ChristmasOfferPlayerData Filled<ChristmasOfferPlayerData>(const char* marker) {
    return {true, marker};
}
template <>
HalloweenPlayerData Filled<HalloweenPlayerData>(const char* marker) {
    // The last text is left empty so that the round trip covers an empty field too.
    return {marker, {"Hat"}, "2025-10-20T10:00:00", ""};
}
template <>
HotPlateSavedData Filled<HotPlateSavedData>(const char* marker) {
    // The record has no text, so the marker's length becomes the hour: "plate" has five letters
    // and gives 05:00 on 6 May 2024. A marker therefore has to stay under 24 characters.
    return {engine::DateTime(2024, 5, 6, static_cast<int>(std::string(marker).size()))};
}
template <>
BalloonRisePlayerData Filled<BalloonRisePlayerData>(const char* marker) {
    // The marker survives only as its length in progressPoint, so "balloon" gives 7 and "b" gives
    // 1. Two markers of equal length would give equal records.
    BalloonRisePlayerData record;
    record.eventStartTime = engine::DateTime(2024, 5, 6, 10);
    record.progressPoint = static_cast<int>(std::string(marker).size());
    record.isPlayerParticipated = true;
    return record;
}
template <>
BonusBankPlayerData Filled<BonusBankPlayerData>(const char* marker) {
    BonusBankPlayerData record;
    record.isFirstRewardClaimed = true;
    record.maxRewardCount = 150;
    record.collectedRewardCount = 3;
    record.taskPlayerData = TaskPlayerData{TaskID::EnergySpend, TaskState::Running, 20, 4, {marker, 3}};
    // A time with minutes, so a save that kept only the date or the hour would fail the
    // comparison.
    record.endTime = engine::DateTime(2024, 5, 6, 12, 30, 0);
    record.CanShowPopup = true;
    return record;
}
template <>
DailyTaskSystemPlayerData Filled<DailyTaskSystemPlayerData>(const char* marker) {
    DailyTaskSystemPlayerData record;
    record.currentTaskSetIndex = 2;
    record.currentDay = engine::DateTime(2024, 5, 6);
    record.setPlayerData.grandRewards = {{marker, 3}};
    // The task sits behind a shared pointer, and each call to Filled allocates a new one. The
    // round trip can therefore only compare equal if the record's equality looks at the tasks
    // themselves and not at their addresses.
    record.setPlayerData.tasks = {std::make_shared<TaskPlayerData>(
        TaskPlayerData{TaskID::Merge, TaskState::Claimed, 5, 6, {"Coin", 20}})};
    return record;
}
template <>
DogRescueEventProgressData Filled<DogRescueEventProgressData>(const char* marker) {
    DogRescueEventProgressData record;
    record.eventStartTime = engine::DateTime(2024, 5, 8);
    record.dataId = marker;
    record.isEventStart = true;
    record.actualProgress = 3;
    return record;
}
template <>
MergeManiaEventProgressData Filled<MergeManiaEventProgressData>(const char* marker) {
    MergeManiaEventProgressData record;
    record.eventStartTime = engine::DateTime(2024, 5, 1);
    record.eventDataId = marker;
    record.isEventStart = true;
    record.remainToAddProgress = 3;
    return record;
}
template <>
FoodTruckEventPlayerData Filled<FoodTruckEventPlayerData>(const char* marker) {
    FoodTruckEventPlayerData record;
    record.eventStartTime = engine::DateTime(2024, 5, 3);
    record.RaceStartTime = engine::DateTime(2024, 5, 3, 9, 30);
    record.isEventStart = true;
    record.playerNamesByRank = {PlayerID::Bot2};
    // The two racers differ in every field, so a save that mixed up or dropped an entry would
    // show.
    record.playerRaceDataList = {{PlayerID::You, "You", 0, -1, 12}, {PlayerID::Bot2, marker, 3, 60, 20}};
    return record;
}
template <>
SuperChargeOfferPlayerData Filled<SuperChargeOfferPlayerData>(const char* marker) {
    return {true, marker, engine::DateTime(2024, 5, 1)};
}

// The tutorial list has its own fields: a record part-way through a run.
template <>
TutorialPlayerData Filled<TutorialPlayerData>(const char*) {
    // The marker is ignored, so every call gives the same record whatever text is passed.
    return {TutorialType::Storage, TutorialState::Running, 2, 1};
}

// The analytics record has its own fields: the day start stands in for the marker.
template <>
AnalyticsDataSaveConfig Filled<AnalyticsDataSaveConfig>(const char* marker) {
    AnalyticsDataSaveConfig record;
    record.gameStartTime = marker;
    record.playerSessionCount = 3;
    return record;
}

// One session of the game over a store that outlives it: a world with the
// manager up, as after the start-up loading.
class Session {
public:
    Session() { manager_ = &engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>(); }
    GlobalDataSavingManager& manager() { return *manager_; }

private:
    // The world is a member so that it exists before the constructor body creates the manager's
    // object. The pointer below is only borrowed and must not be deleted here.
    testing_support::EngineWorld world_;
    GlobalDataSavingManager* manager_ = nullptr;
};

class GlobalDataSavingManagerTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the first manager is created before the
    // test's store is installed. The tests rely on it going to Prefs on each call, as the
    // damaged-record test does when it writes entries after the manager is up.
    GlobalDataSavingManagerTest() { engine::Prefs::Use(store); }
    // Debug mode and the data folder are process-wide and only some tests change them. Putting
    // them back here also covers a test that stopped early at a failed assertion.
    ~GlobalDataSavingManagerTest() override {
        engine::Prefs::Use(nullptr);
        DebugSettings::SetEnabled(false);
        engine::DataFolder::SetOverride({});
    }

    void NewStart() {
        // Without this reset, make_unique would build the new world while the old one was still
        // alive. Any manager reference taken before the call dangles afterwards.
        session.reset();
        session = std::make_unique<Session>();
    }
    GlobalDataSavingManager& saves() { return session->manager(); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::unique_ptr<Session> session = std::make_unique<Session>();
};

TEST_F(GlobalDataSavingManagerTest, EmptyStoreAnswersNoneExceptTheChristmasOffer) {
    GlobalDataSavingManager& m = saves();
    EXPECT_FALSE(m.GetBonusBankPlayerData());
    EXPECT_FALSE(m.GetDailyTaskSystemPlayerData());
    EXPECT_FALSE(m.GetDailyDealsPlayerData());
    EXPECT_FALSE(m.GetSuperChargeOfferPlayerData());
    EXPECT_FALSE(m.GetFlashSalePlayerData());
    EXPECT_FALSE(m.GetBalloonRisePlayerData());
    // This getter hands back a default record where the others hand back none, so its callers
    // can't tell an unsaved offer from one saved with default values.
    EXPECT_EQ(m.GetChristmasOfferPlayerData(), ChristmasOfferPlayerData{});
    EXPECT_FALSE(m.GeTutorialPlayerData());
    EXPECT_FALSE(m.GetDiscoveryPlayerData());
    EXPECT_FALSE(m.GetSettingAndProfileConfig());
    EXPECT_FALSE(m.GetAnalyticsDataSaveConfig());
    EXPECT_FALSE(m.GetAllIAPOfferPlayerData());
    EXPECT_FALSE(m.GetDailyRewardPlayerData());
    EXPECT_FALSE(m.GetMetaPlayerData());
    EXPECT_FALSE(m.GetTreasureHuntProgressData());
    EXPECT_FALSE(m.GetFoodTruckEventPlayerData());
    EXPECT_FALSE(m.GetMergeManiaEventProgressData());
    EXPECT_FALSE(m.GetDogRescueEventProgressData());
    EXPECT_FALSE(m.GetHotPlateSavedData());
    EXPECT_FALSE(m.GetBubblePlayerData());
    EXPECT_FALSE(m.GetHalloweenPlayerData());
    // Having nothing saved still counts as loaded.
    EXPECT_TRUE(m.IsLoaded());
}

TEST_F(GlobalDataSavingManagerTest, EveryRecordComesBackEqualAfterANewStartUnderItsKey) {
    GlobalDataSavingManager& m = saves();
    // Nearly every record carries its own marker, so a getter that read another record's key would
    // return something unequal.
    m.SaveBonusBankPlayerData(Filled<BonusBankPlayerData>("bank"));
    m.SaveDailyTaskSystemPlayerData(Filled<DailyTaskSystemPlayerData>("tasks"));
    // Two deals, so that the list's length and order are checked as well.
    m.SetDailyDealsPlayerData(
        std::vector{Filled<LocalDealPlayerData>("deal1"), Filled<LocalDealPlayerData>("deal2")});
    m.SaveSuperChargeOfferPlayerData(Filled<SuperChargeOfferPlayerData>("charge"));
    m.SaveFlashSalePlayerData(Filled<LocalFlashSalePlayerData>("flash"));
    m.SaveBalloonRisePlayerData(Filled<BalloonRisePlayerData>("balloon"));
    m.SaveChristmasOfferPlayerData(Filled<ChristmasOfferPlayerData>("xmas"));
    m.SaveTutorialPlayerData(std::vector{Filled<TutorialPlayerData>("tut")});
    m.SaveDiscoveryPlayerData(Filled<DiscoveryPlayerData>("book"));
    m.SaveSettingAndProfileConfig(Filled<SettingAndProfileConfig>("settings"));
    m.SaveAnalyticsDataSaveConfig(Filled<AnalyticsDataSaveConfig>("analytics"));
    m.SaveAllIAPOfferPlayerData(Filled<AllIAPOfferPlayerData>("iap"));
    // The daily reward, meta and treasure hunt records are handed over as ready-made text, so the
    // manager stores and returns them without looking at their content.
    m.SaveDailyRewardPlayerData(R"({"day":2})");
    m.SaveMetaPlayerData("story save é");
    m.SaveTreasureHuntProgressData(R"({"step":1})");
    m.SaveFoodTruckEventPlayerData(Filled<FoodTruckEventPlayerData>("truck"));
    m.SaveMergeManiaEventProgressData(Filled<MergeManiaEventProgressData>("mania"));
    m.SaveDogRescueEventProgressData(Filled<DogRescueEventProgressData>("dog"));
    m.SaveHotPlateSavedData(Filled<HotPlateSavedData>("plate"));
    m.SetBubblePlayerData(Filled<BubblePlayerData>("bubble"));
    m.SetHalloweenPlayerData(Filled<HalloweenPlayerData>("halloween"));

    // These names are the saved format: renaming one would leave existing saves unread. They can't
    // be derived from the method names, as the meta record lies under CharacterSaveKey and the
    // food truck's key starts in lower case.
    const char* keys[] = {"BonusBankPlayerData",
                          "DailyTaskPlayerData",
                          "DailyDeals",
                          "SuperChargeOfferPlayerData",
                          "FlashSale",
                          "BalloonRiseEventPlayerData",
                          "ChristmasOfferPlayerData",
                          "TUTORIAL_DATA_KEY",
                          "DiscoveryData",
                          "SettingAndProfileConfig",
                          "AnalyticsDataSaveConfig",
                          "AllIAPOfferPlayerData",
                          "DailyRewardPlayerData",
                          "CharacterSaveKey",
                          "TreasureHuntProgress",
                          "foodTruckEventPlayerData",
                          "MergeManiaEventData",
                          "DogRescueEventData",
                          "HotPlateSavedData",
                          "BubblePlayerData",
                          "HalloweenPlayerData"};
    // The exact count, together with the check of each name, shows that no two records share a key
    // and that saving leaves no extra entries behind.
    EXPECT_EQ(engine::Prefs::Entries().size(), 21u);
    for (const char* key : keys)
        EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
    EXPECT_EQ(engine::Prefs::GetString("CharacterSaveKey"), "story save é");  // text as it is, not JSON
    // The fields keep the order in which Filled set them, marker before count, and the text has no
    // spaces. Sorting the fields by name would put count first and break this.
    EXPECT_EQ(engine::Prefs::GetString("BubblePlayerData"), R"({"marker":"bubble","count":3})");

    // The manager behind m is destroyed here, which is why the reads below go through a new
    // reference.
    NewStart();
    GlobalDataSavingManager& n = saves();
    EXPECT_EQ(n.GetBonusBankPlayerData(), Filled<BonusBankPlayerData>("bank"));
    EXPECT_EQ(n.GetDailyTaskSystemPlayerData(), Filled<DailyTaskSystemPlayerData>("tasks"));
    EXPECT_EQ(n.GetDailyDealsPlayerData(),
              (std::vector{Filled<LocalDealPlayerData>("deal1"), Filled<LocalDealPlayerData>("deal2")}));
    EXPECT_EQ(n.GetSuperChargeOfferPlayerData(), Filled<SuperChargeOfferPlayerData>("charge"));
    EXPECT_EQ(n.GetFlashSalePlayerData(), Filled<LocalFlashSalePlayerData>("flash"));
    EXPECT_EQ(n.GetBalloonRisePlayerData(), Filled<BalloonRisePlayerData>("balloon"));
    EXPECT_EQ(n.GetChristmasOfferPlayerData(), Filled<ChristmasOfferPlayerData>("xmas"));
    EXPECT_EQ(n.GeTutorialPlayerData(), std::vector{Filled<TutorialPlayerData>("tut")});
    EXPECT_EQ(n.GetDiscoveryPlayerData(), Filled<DiscoveryPlayerData>("book"));
    EXPECT_EQ(n.GetSettingAndProfileConfig(), Filled<SettingAndProfileConfig>("settings"));
    EXPECT_EQ(n.GetAnalyticsDataSaveConfig(), Filled<AnalyticsDataSaveConfig>("analytics"));
    EXPECT_EQ(n.GetAllIAPOfferPlayerData(), Filled<AllIAPOfferPlayerData>("iap"));
    EXPECT_EQ(n.GetDailyRewardPlayerData(), R"({"day":2})");
    EXPECT_EQ(n.GetMetaPlayerData(), "story save é");
    EXPECT_EQ(n.GetTreasureHuntProgressData(), R"({"step":1})");
    EXPECT_EQ(n.GetFoodTruckEventPlayerData(), Filled<FoodTruckEventPlayerData>("truck"));
    EXPECT_EQ(n.GetMergeManiaEventProgressData(), Filled<MergeManiaEventProgressData>("mania"));
    EXPECT_EQ(n.GetDogRescueEventProgressData(), Filled<DogRescueEventProgressData>("dog"));
    EXPECT_EQ(n.GetHotPlateSavedData(), Filled<HotPlateSavedData>("plate"));
    EXPECT_EQ(n.GetBubblePlayerData(), Filled<BubblePlayerData>("bubble"));
    EXPECT_EQ(n.GetHalloweenPlayerData(), Filled<HalloweenPlayerData>("halloween"));
    // The getters above have already run, so this also shows that reading a record does not fill
    // the mirror.
    EXPECT_TRUE(n.StringPrefs().empty());  // the mirror starts empty on every start
}

TEST_F(GlobalDataSavingManagerTest, SavingNoneReadsBackAsNone) {
    // A real record goes in first so that saving none has something to clear. The Halloween case
    // below saves none over a key that was never written.
    saves().SaveBalloonRisePlayerData(Filled<BalloonRisePlayerData>("b"));
    saves().SaveBalloonRisePlayerData(std::nullopt);
    EXPECT_FALSE(saves().GetBalloonRisePlayerData());
    saves().SetHalloweenPlayerData(std::nullopt);
    EXPECT_FALSE(saves().GetHalloweenPlayerData());
}

TEST_F(GlobalDataSavingManagerTest, DamagedRecordIsKeptAsideAndReadsAsNone) {
    // Three kinds of damage: text cut off in the middle, valid JSON that is an array where a
    // record is expected, and a number where text is expected.
    engine::Prefs::SetString("FlashSale", "{\"marker\":");
    engine::Prefs::SetString("DiscoveryData", "[1,2]");   // of another shape
    engine::Prefs::SetInt("SettingAndProfileConfig", 3);  // in the number slot
    // Capture starts before the reads, so the count of 3 below means one error for each damaged
    // record.
    engine::LogCapture log;
    EXPECT_FALSE(saves().GetFlashSalePlayerData());
    EXPECT_FALSE(saves().GetDiscoveryPlayerData());
    EXPECT_FALSE(saves().GetSettingAndProfileConfig());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // The owners' fresh records are saved over the keys; the old texts stay.
    saves().SaveDiscoveryPlayerData(DiscoveryPlayerData{});
    EXPECT_EQ(engine::Prefs::GetString("FlashSale.damaged"), "{\"marker\":");
    // Checked after a new record was saved under DiscoveryData, so the copy set aside is not
    // overwritten by later saves.
    EXPECT_EQ(engine::Prefs::GetString("DiscoveryData.damaged"), "[1,2]");
    // The number was stored as an integer, but its copy is kept as text.
    EXPECT_EQ(engine::Prefs::GetString("SettingAndProfileConfig.damaged"), "3");
}

TEST_F(GlobalDataSavingManagerTest, DumpHoldsOnlyWhatWasWrittenThroughTheValuesSinceStart) {
    engine::Prefs::SetString("PlayerNotSyncData", "{}");  // written past the values
    DebugSettings::SetEnabled(true);
    // Each of the three groups is itself JSON text inside a string, so an empty group reads as
    // "{}" in quotes and not as a nested object.
    EXPECT_EQ(saves().LocalDataText(), R"({"intPrefab":"{}","stringPrefab":"{}","floatPrefab":"{}"})");

    PersistantVariable<std::int32_t>("adWatchedCount").SetValue(2);
    // The value 1.5 has an exact binary form, so the float prints without a tail of extra digits
    // in the text expected below.
    PersistantVariable<float>("LocalServerDataVersion").SetValue(1.5f);
    engine::LogCapture log;
    // The dump goes to the log at Info level, so the test reads it from there. The inner quotes
    // carry backslashes because each group is turned into text first and then placed in the outer
    // object as a string.
    saves().GetLocalData();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             R"(LocalSaveData : {"intPrefab":"{\"adWatchedCount\":2}","stringPrefab":"{}",)"
                             R"("floatPrefab":"{\"LocalServerDataVersion\":1.5}"})"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GlobalDataSavingManagerTest, ExportWritesUtf8AndMasksCredentials) {
    engine::TempFolder folder;
    engine::DataFolder::SetOverride(folder.Path());
    // Written through the manager and not through a value, yet expected in the export: the
    // manager's own saves reach the mirror too.
    saves().SaveMetaPlayerData("Zoë's café");
    PersistantVariable<std::string>("PLATFORMAccessToken").SetValue("auth-code-123");
    PersistantVariable<std::string>("DeviceIdLogin").SetValue("device-456");
    PersistantVariable<std::string>("BackendPlayerTitleId").SetValue("title-789");

    // With debug tools off there must be neither a path nor a file, so the folder is checked as
    // well as the answer.
    EXPECT_FALSE(saves().SaveDataInFile().has_value());  // debug tools off
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    DebugSettings::SetEnabled(true);
    std::optional<std::filesystem::path> path = saves().SaveDataInFile();
    ASSERT_TRUE(path.has_value());
    std::string name = path->filename().string();
    EXPECT_EQ(name.rfind("LumaroData_", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), ".txt");
    // Windows does not allow a colon in a file name.
    EXPECT_EQ(name.find(':'), std::string::npos);
    EXPECT_EQ(path->parent_path(), folder.Path());

    // An unreadable file becomes empty text, so the searches below fail with a message instead of
    // reading an empty optional.
    std::string text = engine::Files::ReadAll(*path).value_or("");
    EXPECT_NE(text.find("Zoë's café"), std::string::npos);  // UTF-8 bytes, no "?"
    // The whole text is searched, so a credential that turned up anywhere, even under another key,
    // would be caught.
    for (const char* secret : {"auth-code-123", "device-456", "title-789"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    // The key stays visible and only its value is replaced. The backslashes are part of the file,
    // since this group is text inside a JSON string.
    EXPECT_NE(text.find(R"(\"PLATFORMAccessToken\":\"***\")"), std::string::npos);
    engine::json::Value outer = engine::json::Parse(text);
    // A reader of the file has to parse twice: the outer object first, then the text of each
    // group.
    EXPECT_TRUE(outer.at("stringPrefab").is_string());
}

TEST_F(GlobalDataSavingManagerTest, CredentialKeys) {
    // The masked cases show that letter case does not matter, as "deviceid" counts like
    // "DeviceIdLogin". The others mark the limits: containing "Token" or ending in "Id" is not
    // enough, so EventTokens and HalloweenCharacterId stay readable in the export.
    struct Case {
        const char* key;
        bool masked;
    } cases[] = {{"PLATFORMAccessToken", true},  {"PLATFORM_ID", true},
                 {"DeviceIdLogin", true},        {"deviceid", true},
                 {"BackendPlayerTitleId", true}, {"CharacterSaveKey", false},
                 {"EventTokens", false},         {"HotPlateTicket", false},
                 {"HalloweenCharacterId", false}};
    for (const Case& c : cases)
        EXPECT_EQ(GlobalDataSavingManager::IsCredentialKey(c.key), c.masked) << c.key;
}

}  // namespace
}  // namespace game
