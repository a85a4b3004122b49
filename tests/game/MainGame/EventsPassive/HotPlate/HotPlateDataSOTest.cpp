/*
 * Checks the hot plate content from two sides: the shipped asset must load with the expected
 * rounds, reward columns and payable rewards, and damaged copies of it must be refused with an
 * error that names the field. The loading tests read the content file through the default folder
 * while a ShippedContent is held. The draw test builds its reward set by hand and needs no
 * content.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateDataSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"

namespace game {
namespace {

// Returns the JSON by value, so the result outlives the local ShippedContent and a caller may
// change it without touching the next caller's copy.
engine::json::Value Shipped() {
    testing::ShippedContent content;
    return engine::ContentFolder::Default().Open(HotPlateDataSO::kContentFile).Json();
}

TEST(HotPlateDataSOTest, TheShippedGameHasTwelveRoundsEndingOnTheGrandPrize) {
    testing::ShippedContent content;
    const HotPlateDataSO asset =
        HotPlateDataSO::Load(engine::ContentFolder::Default().Open(HotPlateDataSO::kContentFile));
    EXPECT_FALSE(asset.isEnable);  // only the remote record switches it on
    ASSERT_EQ(asset.RoundCount(), 12);
    // Round numbers count from 1, so 12 is the last valid one and 13 gives null instead of the
    // nearest round.
    EXPECT_EQ(asset.GetHotPlateRoundData(4)->hotPlateRoundType, HotPlateRoundType::Safe);
    EXPECT_EQ(asset.GetHotPlateRoundData(6)->hotPlateRoundType, HotPlateRoundType::Jackpot);
    EXPECT_EQ(asset.GetHotPlateRoundData(10)->hotPlateRoundType, HotPlateRoundType::Jackpot);
    EXPECT_EQ(asset.GetHotPlateRoundData(12)->hotPlateRoundType, HotPlateRoundType::Final);
    EXPECT_EQ(asset.GetHotPlateRoundData(13), nullptr);
    // Round 12 is left out because a final round follows another plate rule: the refusal test
    // below shows that 2 plates there are an error.
    for (int round = 1; round <= 11; ++round) {
        const int plates = asset.GetHotPlateRoundData(round)->plateCount;
        EXPECT_TRUE(plates >= 3 && plates <= 5) << round;
    }
    EXPECT_EQ(asset.minFishCount, 2);
    EXPECT_EQ(asset.maxFishCount, 5);
    EXPECT_EQ(asset.numberOfSafeRoundsWhenPurchasedUsingTicket, 2);
    EXPECT_EQ(asset.numberOfSafeRoundsWhenPurchasedUsingGem, 3);
    const HotPlateRewardSetDataSO& table = asset.GetCurrantEventGoalData();
    EXPECT_EQ(table.UsedColumns(), (std::vector<int>{0, 1, 2}));
    struct Case {
        // The rounds sit on the column borders: 4 is still column 0 and 5 is column 1, 8 is still
        // 1 and 9 is 2. Round 40 lies far past the last round and stays in the last column.
        int round, column;
    } columns[] = {{1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {12, 2}, {40, 2}};
    for (const Case& c : columns)
        EXPECT_EQ(table.QuantityIndex(c.round), c.column) << c.round;
    // The final round deals the grand prize alone; a jackpot round one reward per jackpot set.
    EXPECT_EQ(table.GetRewardDatas(HotPlateRoundType::Final, 12),
              std::vector<RewardData>{table.finalRoundReward});
    EXPECT_EQ(table.GetRewardDatas(HotPlateRoundType::Jackpot, 6).size(),
              table.jackpotPlateRewardSetList.size());
    // The names are matched exactly, including case: "Lucky" gives Jackpot, while "lucky" matches
    // nothing and falls back to Normal.
    EXPECT_EQ(HotPlateDataSO::GetRoundType("Lucky"), HotPlateRoundType::Jackpot);
    EXPECT_EQ(HotPlateDataSO::GetRoundType("Safe"), HotPlateRoundType::Safe);
    EXPECT_EQ(HotPlateDataSO::GetRoundType("Final"), HotPlateRoundType::Final);
    EXPECT_EQ(HotPlateDataSO::GetRoundType("lucky"), HotPlateRoundType::Normal);
}

// A plate reward the wallet does not hold could not be paid at the claim.
TEST(HotPlateDataSOTest, EveryShippedRewardIsAWalletId) {
    testing::ShippedContent content;
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    std::set<std::string> wallet;
    for (const char* handler : {"Reward/CurrencyDataHandlerIds", "Reward/EnergyDataHandlerIds",
                                "Reward/CharacterDataHandlerIds", "Reward/EventTokenDataHandlerIds"}) {
        const engine::json::Value ids = folder.Open(handler).Json();  // kept: the loop reads inside it
        for (const engine::json::Value& id : ids["rewardIds"])
            wallet.insert(id["stringId"].get<std::string>());
    }
    const HotPlateDataSO asset = HotPlateDataSO::Load(folder.Open(HotPlateDataSO::kContentFile));
    const HotPlateRewardSetDataSO& table = asset.GetCurrantEventGoalData();
    EXPECT_TRUE(wallet.count(table.finalRoundReward.Id()));
    // Pointers let one loop walk both lists without copying them. The final reward belongs to
    // neither list, which is why it has its own check above.
    for (const auto* sets : {&table.normalPlateRewardSetList, &table.jackpotPlateRewardSetList})
        for (const PlateRewardSet& set : *sets)
            for (const HotPlateRewardData& reward : set.rewardDataList)
                EXPECT_TRUE(wallet.count(reward.rewardId.stringId)) << reward.rewardId.stringId;
}

// Each quantity belongs to the column at its index, and a 0 keeps the reward out of that column:
// Coin {5, 0} can come only from column 0, Gem {0, 2} only from column 1. The draw is random, so
// it is repeated 20 times; an even pick between the two would pass one such run about once in a
// million.
TEST(HotPlateDataSOTest, ARewardIsDrawnOnlyFromTheColumnsItIsOfferedIn) {
    PlateRewardSet set;
    set.rewardDataList = {{ComponentId("Coin"), {5, 0}}, {ComponentId("Gem"), {0, 2}}};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(set.GetRandomReward(0), RewardData("Coin", 5));
        EXPECT_EQ(set.GetRandomReward(1), RewardData("Gem", 2));
    }
    // Column 2 is past the end of both quantity lists, so nothing is offered there and the result
    // tests false.
    EXPECT_FALSE(set.GetRandomReward(2));
}

// Each case damages one rule in its own copy of the shipped JSON and gives the text the error must
// contain. For example, a minFishCount of 9 exceeds the shipped maximum of 5, and renumbering the
// third entry to 2 leaves round 3 without data.
TEST(HotPlateDataSOTest, ContentTheGameCannotPlayIsRefusedNamingTheField) {
    using Spoil = std::function<void(engine::json::Value&)>;
    // The reference return type is needed: without it the lambda would return a copy, and the
    // edits made through it would be lost.
    auto table = [](engine::json::Value& j) -> engine::json::Value& { return j["_defaultRewardDataSO"]; };
    struct Case {
        const char* field;
        Spoil spoil;
    } cases[] = {
        {"hotplateDayResetHour", [](engine::json::Value& j) { j["hotplateDayResetHour"] = 24; }},
        {"replayGemPrice", [](engine::json::Value& j) { j["replayGemPrice"] = -1; }},
        {"gemRevivePriceList",
         [](engine::json::Value& j) { j["gemRevivePriceList"] = engine::json::Value::array(); }},
        {"minFishCount", [](engine::json::Value& j) { j["minFishCount"] = 9; }},
        {"has no entry for round 3",
         [](engine::json::Value& j) { j["hotPlateRoundDataList"][2]["RoundNumber"] = 2; }},
        {"hotPlateRoundDataList[11].plateCount",
         [](engine::json::Value& j) { j["hotPlateRoundDataList"][11]["plateCount"] = 2; }},
        {"hotPlateRoundDataList[0].plateCount",
         [](engine::json::Value& j) { j["hotPlateRoundDataList"][0]["plateCount"] = 1; }},
        {"hotPlateRoundDataList[0].fishProbability",
         [](engine::json::Value& j) { j["hotPlateRoundDataList"][0]["fishProbability"] = 120; }},
        {"_defaultRewardDataSO.jackpotPlateRewardSetList",
         [table](engine::json::Value& j) {
             // After the first erase the old second set has moved to index 0, so the two calls
             // remove the first two sets.
             table(j)["jackpotPlateRewardSetList"].erase(0);
             table(j)["jackpotPlateRewardSetList"].erase(0);
         }},
        {"_defaultRewardDataSO.normalPlateRewardSetList",
         [table](engine::json::Value& j) { table(j)["normalPlateRewardSetList"].erase(0); }},
        {"_defaultRewardDataSO.normalPlateRewardSetList[0]",  // nothing offered in column 1
         [table](engine::json::Value& j) {
             // Only the amounts change and the lists keep their length, so what is refused is an
             // empty column, not a list of the wrong size.
             for (engine::json::Value& reward : table(j)["normalPlateRewardSetList"][0]["rewardDataList"])
                 reward["quantityList"][1] = 0;
         }},
        {"_defaultRewardDataSO.jackpotPlateRewardSetList[0].rewardDataList[0].quantityList",
         [table](engine::json::Value& j) {
             // Two amounts cover columns 0 and 1 only, while the shipped table also uses column 2.
             table(j)["jackpotPlateRewardSetList"][0]["rewardDataList"][0]["quantityList"] = {3, 5};
         }},
        {"_defaultRewardDataSO.quantityIndexDataList",
         [table](engine::json::Value& j) {
             table(j)["quantityIndexDataList"] = engine::json::Value::array();
         }},
        {"_defaultRewardDataSO.finalRoundReward",
         [table](engine::json::Value& j) { table(j)["finalRoundReward"]["quantity"] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Read anew for each case, so that one case's damage does not carry over into the next.
        engine::json::Value json = Shipped();
        c.spoil(json);
        try {
            HotPlateDataSO::Load(engine::ContentFile("Events/HotPlateDataSO", {}, json));
            // Reached only when the load accepts the damaged content. It records the failure
            // without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "taken";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
