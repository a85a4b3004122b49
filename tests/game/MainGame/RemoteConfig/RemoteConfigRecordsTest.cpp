/*
 * Drives the remote-config records of a scene from their shipped default texts through to the
 * assets they write. Waking the holder gives the records their defaults, and Init then reads a
 * text, checks it and applies it. The tests follow the ways this can end: the text is applied, it
 * is refused and the default takes its place, or single values or tables are turned down while the
 * rest goes through. Most outcomes are read from the scene's assets and from the captured log, so
 * a test that reuses a scene has to clear the log or open a new capture between its cases.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::LogLevel;

class RemoteConfigRecordsTest : public EngineWorldTest {
protected:
    // Sets the content root before a test body wakes any record, because the default texts are
    // looked up under that root at waking.
    testing::ShippedContent content;
    engine::LogCapture log;
};

// The shipped text must hold every member of its record, each under its
// declared name: the reader ignores unknown members and keeps defaults for
// missing ones, so a misspelt member would pass silently everywhere else.
template <class Data>
std::string Mismatch(const std::string& text) {
    // This side keeps the text as written, including members the record does not know. The other
    // side passes through Data, which drops unknown members and writes out its own. A text with
    // "unlokLevel":8 would therefore differ twice: the misspelt member is gone from the second
    // side, and unlockLevel appears there with its default.
    nlohmann::json shipped = nlohmann::json::parse(text);
    nlohmann::json reread = nlohmann::json::parse(engine::json::Write(engine::json::Read<Data>(text)));
    // JSON objects compare by member name and value, so the order of members in the shipped text
    // does not matter. An empty result means no difference; otherwise both forms are returned for
    // the failure message.
    return shipped == reread ? "" : "shipped " + shipped.dump() + "\nreads as " + reread.dump();
}

TEST_F(RemoteConfigRecordsTest, EveryShippedDefaultIsACompleteRecordThatInitialisesWithoutError) {
    struct Case {
        std::string id;
        // Mismatch has a separate instantiation for each data type. They share one signature, so
        // std::function lets a single table hold them all.
        std::function<std::string(const std::string&)> mismatch;
    } cases[] = {
        {"AdControllerConfig", Mismatch<AdControllerConfigData>},
        {"ApplicationUpdateConfig", Mismatch<ApplicationUpdateConfigData>},
        {"BalloonRiseConfig", Mismatch<BalloonRiseConfigData>},
        {"BonusBankConfig", Mismatch<BonusBankConfigData>},
        {"BubbleConfig", Mismatch<BubbleConfigData>},
        {"ChristmasOfferConfig", Mismatch<ChristmasOfferConfigData>},
        {"CollectableItemConfig", Mismatch<CollectableItemConfigData>},
        {"ConsentConfig", Mismatch<ConsentConfigData>},
        {"DailyRewardConfig", Mismatch<DailyRewardConfigData>},
        {"DailyTaskConfig", Mismatch<DailyTaskConfigData>},
        {"DogRescueConfig", Mismatch<DogRescueConfigData>},
        {"EnergyConfig", Mismatch<EnergyConfigData>},
        {"EnergyOfferConfig", Mismatch<EnergyOfferConfigData>},
        {"FoodTruckConfig", Mismatch<FoodTruckConfigData>},
        {"HalloweenConfig", Mismatch<HalloweenConfigData>},
        {"HotPlateConfig", Mismatch<HotPlateConfigData>},
        {"IAPOfferConfig", Mismatch<AllIAPOfferConfigData>},
        {"LiveUtilityConfig", Mismatch<LiveUtilityConfigData>},
        {"MergeManiaConfig", Mismatch<MergeManiaConfigData>},
        {"RewardAdConfig", Mismatch<RewardAdConfigData>},
        {"SuperChargeOfferConfig", Mismatch<SuperChargeOfferConfigData>},
        {"TreasureHuntConfig", Mismatch<TreasureHuntConfigData>},
    };
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    // The loop below indexes records with the table's index, so a different count has to stop the
    // test here. The second count catches a default text added to or removed from the content
    // folder without a matching row.
    ASSERT_EQ(scene.records.size(), std::size(cases));
    ASSERT_EQ(engine::ContentFolder::Default().List(BaseConfig::kContentFolder).size(), std::size(cases));

    // Row i is paired with the i-th record added to the scene, so the table must keep the order of
    // the Add calls in RemoteConfigScene. The id check in the loop reports a row that is out of
    // place.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        BaseConfig& record = *scene.records[i].Get();
        EXPECT_EQ(record.remoteConfigId, c.id);
        std::string text = BaseConfig::LoadDefaultText(engine::ContentFolder::Default(), c.id);
        EXPECT_EQ(record.GetDefaultString(), text);  // taken from the content when the record woke
        EXPECT_EQ(c.mismatch(text), "");
        record.Init(record.GetDefaultString());
    }
    // The capture is not cleared during the loop, so one complaint from any of the records, at
    // waking or in Init, fails these counts.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // The copying records wrote their assets.
    EXPECT_EQ(scene.balloonRise->eventActivateData.unlockLevel, 8);
    EXPECT_EQ(scene.foodTruck->announcementHour, 24);
    // Index 4 is the last of the five coin assets the scene builds by default. It receives a
    // quantity only if the shipped list also has five entries, since a list of another length is
    // not applied.
    EXPECT_EQ(scene.coins[4]->quantity, 100);
    ASSERT_EQ(scene.dailyReward->dailyRewardDataSet.size(), 2u);
    EXPECT_TRUE(scene.energyOffer.Get() != nullptr);  // the offer is switched on
}

// A feature that reads its record before the fetch answered (a slow
// network) finds the defaults, not an empty record, and nothing is applied yet.
TEST_F(RemoteConfigRecordsTest, AWokenRecordHoldsItsDefaultsBeforeAnyInit) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    // configData is the record's own copy and is filled at waking. The balloon asset checked last
    // is written only by Init, so it still holds its constructed 0, although the shipped level is
    // 8.
    EXPECT_EQ(scene.Get<ApplicationUpdateConfig>().configData.latestVersion, 40);
    EXPECT_EQ(scene.Get<AdControllerConfig>().configData.AdDataList.size(), 5u);
    EXPECT_EQ(scene.balloonRise->eventActivateData.unlockLevel, 0);  // copies wait for Init
}

TEST_F(RemoteConfigRecordsTest, TheDebugKeywordArrivesOnlyWithARemoteTextAndAnEmptyOneNeverMatches) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    LiveUtilityConfig& gate = scene.Get<LiveUtilityConfig>();
    EXPECT_FALSE(gate.configData.isEnable);
    EXPECT_EQ(gate.configData.accessKey, "");
    EXPECT_FALSE(gate.MatchesAccessKey(""));

    // The keyword must match as a whole: "tulip-4" is a prefix of "tulip-42" and is still turned
    // down, so a comparison limited to the length of the input would fail here.
    gate.Init(R"({"isEnable":true,"applicationVersion":7,"accessKey":"tulip-42"})");
    EXPECT_TRUE(gate.MatchesAccessKey("tulip-42"));
    EXPECT_FALSE(gate.MatchesAccessKey("tulip-4"));
    EXPECT_FALSE(gate.MatchesAccessKey(""));
}

TEST_F(RemoteConfigRecordsTest, ARefusedDebugGateTextNeverQuotesItsKeywordInTheLog) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    // The cut falls inside the keyword's own string. That is where a parse error that quotes the
    // last characters read would carry the keyword into the log.
    scene.Get<LiveUtilityConfig>().Init(R"({"isEnable":true,"accessKey":"tulip-42)");  // cut short
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LiveUtilityConfig: remote text refused"));
    // Searches for the first part of the keyword only, so a message holding just a fragment is
    // caught too, and looks at entries of all levels, not only errors.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.text.find("tulip"), std::string::npos) << entry.text;
}

TEST_F(RemoteConfigRecordsTest, ARefusedTextFallsBackToTheDefaultThenToAnEmptyRecord) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    HotPlateConfig& record = scene.Get<HotPlateConfig>();

    // First stage: the remote text is not valid JSON, but the shipped default is, so the default's
    // values reach the asset.
    record.Init("{\"isEnable\": tru");            // cut short on the way
    EXPECT_EQ(scene.hotPlate->unlockAtLevel, 9);  // the default's value
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HotPlateConfig: remote text refused"));

    // Second stage: both texts parse as JSON but neither fits the record. The default is an array
    // instead of an object, and the remote text puts a string where a number belongs. Nothing is
    // left to fall back on, so configData ends as a freshly constructed record with level 0 and no
    // prices.
    record.defaultConfigString = "[]";
    record.Init("{\"unlockAtLevel\": \"nine\"}");
    EXPECT_EQ(record.configData.unlockAtLevel, 0);
    EXPECT_TRUE(record.configData.gemRevivePriceList.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HotPlateConfig: default text refused"));

    // An asset the scene left unset is named, and the asset-less record is kept empty.
    record._hotPlateDataSO.reset();
    log.Clear();
    // The level 3 is there to be missed: a record that kept the text without its asset would show
    // 3, whereas the check expects 0.
    record.defaultConfigString = R"({"unlockAtLevel": 3})";
    record.Init(record.defaultConfigString);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_hotPlateDataSO"));
    EXPECT_EQ(record.configData.unlockAtLevel, 0);
}

TEST_F(RemoteConfigRecordsTest, EnergyIsAppliedOnlyWhenSwitchedOnAndThroughTheHandlersChecks) {
    // Copies the authored energy values out of a scene that is never woken, so no record has
    // touched them. The copy is needed because the later scenes have their own handlers and
    // assets.
    const EnergyDataSO authored = testing::RemoteConfigScene().energy.Get()->energyDataSO;
    struct Case {
        const char* name;
        const char* text;
        // What the asset must hold after Init. An expectation taken from authored means that the
        // value in the text was not applied.
        int refillTime, maxEnergyCount;
        std::size_t adsSteps, gemSteps;
    } cases[] = {
        {"switched off",
         R"({"isEnable":false,"refillTime":5,"maxEnergyCount":7,"adsEnergyDatas":[],"gemEnergyDatas":[]})",
         authored.refillTime, authored.maxEnergyCount, authored.adsEnergyDatas.size(),
         authored.gemEnergyDatas.size()},
        {"switched on",
         R"({"isEnable":true,"refillTime":60,"maxEnergyCount":50,"adsEnergyDatas":[{"adsCount":1,"energyCount":9}],"gemEnergyDatas":[{"gemCount":3,"energyCount":4},{"gemCount":6,"energyCount":8}]})",
         60, 50, 1, 2},
        {"unplayable values stay",
         R"({"isEnable":true,"refillTime":0,"maxEnergyCount":80,"adsEnergyDatas":[],"gemEnergyDatas":[{"gemCount":3,"energyCount":4}]})",
         authored.refillTime, 80, authored.adsEnergyDatas.size(), 1},
    };
    // A new scene for each case starts again from the authored values. With a shared one, the
    // values applied by the second case would still be in place when the third expects the
    // authored refill time and ad steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RemoteConfigScene scene;
        scene.holder->SetActive(true);
        // Values are judged one by one here, unlike a text refused whole. In the third case the
        // refill time 0 and the empty ad list are turned down, while the maximum of 80 and the
        // single gem step from the same text are applied.
        scene.Get<EnergyConfig>().Init(c.text);
        const EnergyDataSO& asset = scene.energy.Get()->energyDataSO;
        EXPECT_EQ(asset.refillTime, c.refillTime);
        EXPECT_EQ(asset.maxEnergyCount, c.maxEnergyCount);
        EXPECT_EQ(asset.adsEnergyDatas.size(), c.adsSteps);
        EXPECT_EQ(asset.gemEnergyDatas.size(), c.gemSteps);
    }
    // The fixture's capture spans all the cases. Only the third one sends a refill time of 0 while
    // switched on.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refillTime 0 refused"));
}

TEST_F(RemoteConfigRecordsTest, AQuantityListOfAnotherLengthLeavesItsCollectablesAsTheyWere) {
    // Three coins and three energies. The two coin quantities do not fit, so none of them is
    // applied, not even to the first two coins; the three energy quantities do fit. One bad list
    // does not hold back the other.
    testing::RemoteConfigScene scene(3);
    scene.holder->SetActive(true);
    // Marks the coins with a known value after waking, so an unchanged 1 can be told from the 10
    // and 20 in the text.
    for (auto& coin : scene.coins)
        coin->quantity = 1;
    scene.Get<CollectableItemConfig>().Init(R"({"coinsQuantity":[10,20],"energyQuantity":[5,6,7]})");
    EXPECT_EQ(scene.coins[0]->quantity, 1);
    EXPECT_EQ(scene.coins[1]->quantity, 1);
    EXPECT_EQ(scene.energies[0]->quantity, 5);
    EXPECT_EQ(scene.energies[2]->quantity, 7);
}

TEST_F(RemoteConfigRecordsTest, TheEnergyOfferIsRemovedForTheRunWhenSwitchedOff) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    EnergyOfferConfig& record = scene.Get<EnergyOfferConfig>();
    record.Init(R"({"isEnable":true})");
    // Running a frame before reading the weak reference gives a removal that waits for the end of
    // the frame time to happen. The enabled case runs one too, so that a delayed removal would
    // also show there.
    RunFrames(1);
    EXPECT_TRUE(scene.energyOffer.Get() != nullptr);
    record.Init(R"({"isEnable":false})");
    RunFrames(1);
    EXPECT_EQ(scene.energyOffer.Get(), nullptr);
    // The record outlives the offer it removed and still reports the switch it was given.
    EXPECT_FALSE(record.configData.isEnable);
}

TEST_F(RemoteConfigRecordsTest, BubblesTakeOnlyASwitchedOnTableThatPricesEveryBubbleLevel) {
    // Two steps of four prices, where the n-th price belongs to level n, so this table covers
    // levels up to 4. It passes when the highest level is 4 and is turned down when it is 6, since
    // levels 5 and 6 have no price.
    const std::string fourLevels =
        R"([{"bubbleCount":0,"unlockCost":[1,2,3,4]},{"bubbleCount":5,"unlockCost":[5,6,7,8]}])";
    struct Case {
        const char* name;
        std::string text;
        int highest;        // the highest level a bubble can hold; 0: as the authored table
        std::size_t steps;  // in the asset afterwards; the authored table has 1
    } cases[] = {
        {"switched off", R"({"isEnable":false,"unlockData":)" + fourLevels + "}", 0, 1},
        {"switched on", R"({"isEnable":true,"unlockData":)" + fourLevels + "}", 0, 2},
        {"covering the highest level", R"({"isEnable":true,"unlockData":)" + fourLevels + "}", 4, 2},
        {"short of the highest level", R"({"isEnable":true,"unlockData":)" + fourLevels + "}", 6, 1},
        {"a step short of level 4",
         R"({"isEnable":true,"unlockData":[{"bubbleCount":0,"unlockCost":[1,2,3]}]})", 0, 1},
        {"steps going down",
         R"({"isEnable":true,"unlockData":[{"bubbleCount":5,"unlockCost":[1,2,3,4]},{"bubbleCount":0,"unlockCost":[1,2,3,4]}]})",
         0, 1},
        {"an empty table", R"({"isEnable":true,"unlockData":[]})", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RemoteConfigScene scene;
        // The authored table: one step with four prices. With highest left at 0, its length sets
        // the level to be covered, so the case with three prices falls short of level 4.
        scene.bubbles->unlockData = {BubbleUnlockData{0, {9, 9, 9, 9}}};
        scene.holder->SetActive(true);
        scene.Get<BubbleConfig>().highestBubbleLevel = c.highest;
        scene.Get<BubbleConfig>().Init(c.text);
        // The number of steps tells the tables apart: the authored one has 1 and fourLevels has 2.
        // Where a refused table also has a single step, the warnings checked after the loop show
        // the refusal. The next check expects 2 for the switched-off text, because the record
        // keeps the table it read even though the asset is left alone.
        EXPECT_EQ(scene.bubbles->unlockData.size(), c.steps);
        // The kept record holds the table in use, never a refused one.
        EXPECT_EQ(scene.Get<BubbleConfig>().configData.unlockData.size(),
                  c.text.find("false") == std::string::npos ? c.steps : 2u);
    }
    // The first range comes from highest set to 6, the second from the authored table's four
    // prices. These are warnings, not errors: the text itself was read, and only its table was
    // turned down.
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "unlockData[0].unlockCost must price every level from 4 to 6"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "unlockData[0].unlockCost must price every level from 4 to 4"));
    // Steps must not go down in bubbleCount. The second step of that case starts at 0 after a
    // first step at 5, so the step at index 1 is named.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unlockData[1].bubbleCount must not be below"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "BubbleConfig"));
}

TEST_F(RemoteConfigRecordsTest, CopyingRecordsWriteTheirAssetsMemberByMember) {
    testing::RemoteConfigScene scene;
    // Set to the opposite of what the text brings, so the true checked below can only have come
    // from Init.
    scene.dailyTask->isEnable = false;
    scene.holder->SetActive(true);

    scene.Get<DailyTaskConfig>().Init(
        R"({"isEnable":true,"unlockLevel":4,"dailyTaskSetDataList":[{"dailyTaskDataList":[{"taskID":1,"taskTotalProgress":9}]}]})");
    EXPECT_TRUE(scene.dailyTask->isEnable);
    EXPECT_EQ(scene.dailyTask->unlockLevel, 4);

    // Builds a calendar of seven days in which day n pays n coins. The amount therefore shows
    // which day an entry came from, and a swapped or shifted day would be noticed.
    std::string week = R"({"dayRewardDatas":[)";
    for (int day = 1; day <= 7; ++day)
        week += std::string(day > 1 ? "," : "") + R"({"rewards":[{"rewardId":"Coin","quantity":)" +
                std::to_string(day) + "}]}";
    week += "]}";
    // Five calendars are put in first, so a final size of 2 shows that the list is replaced.
    // Appending would give 7, and overwriting in place would leave 5.
    scene.dailyReward->dailyRewardDataSet.resize(5);
    scene.Get<DailyRewardConfig>().Init(R"({"isEnable":true,"unlockLevel":2,"dailyRewardDataSet":[)" + week +
                                        "," + week + "]}");
    ASSERT_EQ(scene.dailyReward->dailyRewardDataSet.size(), 2u);
    for (const DailyRewardDataSet& set : scene.dailyReward->dailyRewardDataSet)
        EXPECT_EQ(set.dayRewardDatas.size(), 7u);
    // Second calendar, index 6, which is the seventh day and so pays 7 coins.
    EXPECT_EQ(scene.dailyReward->dailyRewardDataSet[1].dayRewardDatas[6].rewards.at(0),
              RewardData("Coin", 7));
    // The asset uses another name for the switch than the text, where it is isEnable. The same
    // holds for dayResetHour below, which is written to hotplateDayResetHour.
    EXPECT_TRUE(scene.dailyReward->isDailyRewardEnabled);

    scene.Get<HotPlateConfig>().Init(R"({"dayResetHour":6,"gemRevivePriceList":[1,2]})");
    EXPECT_EQ(scene.hotPlate->hotplateDayResetHour, 6);
    EXPECT_EQ(scene.hotPlate->gemRevivePriceList, (std::vector<int>{1, 2}));

    scene.Get<BonusBankConfig>().Init(
        R"({"isBonusBankEnabled":true,"claimTime":3,"freeRewardData":{"maxRewardCount":20,"taskConfigData":{"taskID":6,"taskTotalProgress":5,"rewardPlayerData":{"rewardId":"Gem","quantity":1}}},"iapRewardData":{"maxRewardCount":40,"taskConfigData":{"taskID":3,"taskTotalProgress":12,"rewardPlayerData":{"rewardId":"Gem","quantity":2}}}})");
    EXPECT_EQ(scene.bonusBank->iapRewardData.maxRewardCount, 40);
    // The text carries the task as a number, 3, which must arrive as the matching enum value. The
    // nested taskConfigData and rewardPlayerData are written to taskData and rewardData in the
    // asset.
    EXPECT_EQ(scene.bonusBank->iapRewardData.taskData.taskID, TaskID::GemSpend);
    EXPECT_EQ(scene.bonusBank->iapRewardData.taskData.rewardData, RewardData("Gem", 2));
    EXPECT_EQ(scene.bonusBank->claimTime, 3);

    scene.Get<FoodTruckConfig>().Init(
        R"({"isEnable":true,"unlockLevel":3,"startDay":6,"startOffset":1.5,"duration":24,"announcementHour":9})");
    // The schedule members are flat in the text but grouped under eventActivateData in the asset,
    // while announcementHour stays at the top. Day 6 counts from Sunday as 0, which gives
    // Saturday.
    EXPECT_EQ(scene.foodTruck->eventActivateData.startDay, engine::DayOfWeek::Saturday);
    EXPECT_FLOAT_EQ(scene.foodTruck->eventActivateData.startOffset, 1.5f);
    EXPECT_EQ(scene.foodTruck->announcementHour, 9);

    scene.Get<HalloweenConfig>().Init(R"({"active":true,"duration":7,"startDate":"2026-10-25"})");
    EXPECT_TRUE(scene.halloween->active);
    EXPECT_EQ(scene.halloween->startDate, "2026-10-25");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A start that does not read, or a length under a day, would throw out of every
// validation of the event: the text is refused whole and the default applies.
TEST_F(RemoteConfigRecordsTest, HalloweenRefusesAStartThatDoesNotReadOrALengthUnderADay) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    HalloweenConfig& config = scene.Get<HalloweenConfig>();
    // A default of the test's own, so the values expected below do not depend on the shipped text.
    // It differs from the refused texts in the switch, the start and the length.
    config.defaultConfigString = R"({"active":false,"unlockLevel":6,"duration":14,"startDate":"2025-10-20"})";
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"active":true,"duration":7,"startDate":"25/10/2026"})", "startDate"},
        {R"({"active":true,"duration":7,"startDate":"2026-10-25T00:00:00Z"})", "startDate"},  // a zone
        {R"({"active":true,"duration":7,"startDate":""})", "startDate"},
        {R"({"active":true,"duration":0,"startDate":"2026-10-25"})", "duration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Hides the fixture's capture and starts empty for each case, so an error naming startDate
        // in one case cannot satisfy the next.
        engine::LogCapture log;
        config.Init(c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
        EXPECT_FALSE(scene.halloween->active);
        EXPECT_EQ(scene.halloween->startDate, "2025-10-20");
        EXPECT_EQ(scene.halloween->duration, 14);
    }
    // A start with a time of day and no zone is accepted. The end is the start plus whole days
    // with the time kept: 25 October 18:30 plus 3 days is 28 October 18:30.
    config.Init(R"({"active":true,"unlockLevel":2,"duration":3,"startDate":"2026-10-25T18:30:00"})");
    EXPECT_TRUE(scene.halloween->active);
    EXPECT_EQ(scene.halloween->GetEndDate(), engine::DateTime(2026, 10, 28, 18, 30));
}

// A capacity, target or reward of 0 or less would make a bank full from the
// start or divide its bar by zero, and a claim time of 0 or less would shut
// the window at once: the text is refused and the default applies. A bank
// switched off reads none of its values.
TEST_F(RemoteConfigRecordsTest, TheBonusBankRefusesATradeOrWindowThatCannotWork) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    BonusBankConfig& config = scene.Get<BonusBankConfig>();
    // A valid trade, used for both halves of the default and for the paid half of the remote
    // texts, so that a refusal can only come from the part a case changes.
    const std::string trade =
        R"({"maxRewardCount":50,"taskConfigData":{"taskID":6,"taskTotalProgress":20,"rewardPlayerData":{"rewardId":"Gem","quantity":1}}})";
    config.defaultConfigString =
        R"({"isBonusBankEnabled":true,"unlockLevel":10,"claimTime":72,"freeRewardData":)" + trade +
        R"(,"iapRewardData":)" + trade + "}";
    // The remote level is 4 and the default's is 10, so the unlock level in the asset tells which
    // text was applied.
    auto text = [&](const std::string& free, int claimTime) {
        return R"({"isBonusBankEnabled":true,"unlockLevel":4,"claimTime":)" + std::to_string(claimTime) +
               R"(,"freeRewardData":)" + free + R"(,"iapRewardData":)" + trade + "}";
    };
    struct Case {
        std::string text;
        // The name expected in the log is shorter than the path in the text: taskTotalProgress and
        // quantity sit deeper, under taskConfigData, but are reported directly under
        // freeRewardData.
        const char* field;
    } cases[] = {
        {text(
             R"({"maxRewardCount":0,"taskConfigData":{"taskID":6,"taskTotalProgress":5,"rewardPlayerData":{"rewardId":"Gem","quantity":1}}})",
             72),
         "freeRewardData.maxRewardCount"},
        {text(
             R"({"maxRewardCount":20,"taskConfigData":{"taskID":6,"taskTotalProgress":0,"rewardPlayerData":{"rewardId":"Gem","quantity":1}}})",
             72),
         "freeRewardData.taskTotalProgress"},
        {text(
             R"({"maxRewardCount":20,"taskConfigData":{"taskID":6,"taskTotalProgress":5,"rewardPlayerData":{"rewardId":"Gem","quantity":-1}}})",
             72),
         "freeRewardData.quantity"},
        {text(trade, 0), "claimTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        config.Init(c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "BonusBankConfig"));
        EXPECT_EQ(scene.bonusBank->unlockLevel, 10);
        // The capacity of 50 separates the default from the free trades with 0 or 20. The last
        // case uses the default's own trade, so there the level and the claim time show the
        // fallback.
        EXPECT_EQ(scene.bonusBank->freeRewardData.maxRewardCount, 50);
        EXPECT_EQ(scene.bonusBank->claimTime, 72);
    }
    engine::LogCapture log;
    // The capacities, targets and claim time are absent and so read as 0, which would be refused
    // if the bank were on. Switched off, it raises no error, and the asset keeps the earlier 50
    // instead of taking the 0.
    config.Init(R"({"isBonusBankEnabled":false})");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(scene.bonusBank->isBonusBankEnabled);
    EXPECT_EQ(scene.bonusBank->freeRewardData.maxRewardCount, 50);
}

// The weekday arithmetic only holds for Sunday (0) to Saturday (6): the four
// weekly schedules refuse any other start day and keep their shipped schedule.
TEST_F(RemoteConfigRecordsTest, AWeeklyScheduleWithAStartDayOutsideTheWeekIsRefused) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    struct Case {
        const char* id;
        BaseConfig& record;
        // Refers into the asset itself, so the checks see what the latest Init wrote without
        // fetching the schedule again.
        const EventActivateData& schedule;
    } cases[] = {
        {"BalloonRiseConfig", scene.Get<BalloonRiseConfig>(), scene.balloonRise->eventActivateData},
        {"DogRescueConfig", scene.Get<DogRescueConfig>(), scene.dogRescue->eventActivateData},
        {"FoodTruckConfig", scene.Get<FoodTruckConfig>(), scene.foodTruck->eventActivateData},
        {"MergeManiaConfig", scene.Get<MergeManiaConfig>(), scene.mergeMania->eventActivateData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The nearest values on either side of the accepted range from 0 to 6.
        for (int day : {7, -1}) {
            log.Clear();
            c.record.Init(R"({"isEnable":true,"unlockLevel":2,"startDay":)" + std::to_string(day) +
                          R"(,"startOffset":1,"duration":24})");
            EXPECT_TRUE(log.Contains(LogLevel::Error, "startDay"));
            // The expected day is read from the record's own default text, because the four
            // schedules need not start on the same day.
            const int shippedDay = engine::json::Parse(c.record.GetDefaultString())["startDay"].get<int>();
            EXPECT_EQ(static_cast<int>(c.schedule.startDay), shippedDay);
            // The level 2 in the refused text is valid by itself. Finding it in the asset would
            // mean that the text had been applied in part.
            EXPECT_NE(c.schedule.unlockLevel, 2);
        }
        // Day 6 is the upper end of the range. It also shows that a record which has refused texts
        // still takes a good one afterwards.
        c.record.Init(R"({"isEnable":true,"unlockLevel":2,"startDay":6,"startOffset":1,"duration":24})");
        EXPECT_EQ(c.schedule.startDay, engine::DayOfWeek::Saturday);
    }
}

TEST_F(RemoteConfigRecordsTest, ACalendarTheViewCannotShowIsRefusedAndTheDefaultCalendarsApply) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    DailyRewardConfig& record = scene.Get<DailyRewardConfig>();
    // Builds one calendar with the given number of days, each paying one gem; a count of 0 gives a
    // calendar with an empty day list.
    auto days = [](int count) {
        std::string text = R"({"dayRewardDatas":[)";
        for (int day = 0; day < count; ++day)
            text += std::string(day > 0 ? "," : "") + R"({"rewards":[{"rewardId":"Gem","quantity":1}]})";
        return text + "]}";
    };
    struct Case {
        // Placed between the brackets of dailyRewardDataSet, so an empty string means no calendar
        // at all. In the second case the first calendar is fine, but the empty one at index 1
        // still refuses the whole text.
        std::string calendars;
        std::string field;
    } cases[] = {
        {"", "dailyRewardDataSet"},
        {days(7) + "," + days(0), "dailyRewardDataSet[1].dayRewardDatas"},
        {days(8), "dailyRewardDataSet[0].dayRewardDatas"},
    };
    const std::size_t shipped = engine::json::Parse(record.GetDefaultString())["dailyRewardDataSet"].size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calendars);
        log.Clear();
        record.Init(R"({"isEnable":true,"unlockLevel":2,"dailyRewardDataSet":[)" + c.calendars + "]}");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "DailyRewardConfig: remote text refused"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
        EXPECT_EQ(scene.dailyReward->dailyRewardDataSet.size(), shipped);
        EXPECT_EQ(scene.dailyReward->unlockLevel, 5);
    }
    // A calendar shorter than a week is accepted: 3 days pass, while 0 and 8 were refused.
    record.Init(R"({"isEnable":true,"unlockLevel":2,"dailyRewardDataSet":[)" + days(3) + "]}");
    ASSERT_EQ(scene.dailyReward->dailyRewardDataSet.size(), 1u);
    EXPECT_EQ(scene.dailyReward->dailyRewardDataSet[0].dayRewardDatas.size(), 3u);
}

TEST_F(RemoteConfigRecordsTest, ATreasureHuntPeriodUnderADayIsRefused) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    TreasureHuntConfig& record = scene.Get<TreasureHuntConfig>();
    // The period counts hours, so 6 is under a day. The whole text is dropped, which is why
    // unlockAt ends at the default's 14 and not at the valid 3 sent with it.
    record.Init(R"({"isEnable":true,"unlockAt":3,"refreshInterval":6})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TreasureHuntConfig: remote text refused"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refreshInterval"));
    EXPECT_EQ(scene.treasureHunt->refreshInterval, 24);
    EXPECT_EQ(scene.treasureHunt->unlockAt, 14);
    record.Init(R"({"isEnable":true,"unlockAt":3,"refreshInterval":48})");
    EXPECT_EQ(scene.treasureHunt->refreshInterval, 48);
}

}  // namespace
}  // namespace game
