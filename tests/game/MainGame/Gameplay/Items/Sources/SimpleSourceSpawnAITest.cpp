/*
 * Feeds the spawn picker saved records or starts it empty, then checks the item it hands out and
 * the counters it keeps. Each test builds its own picker over the can definition, so no state
 * passes between tests. The picker is filled through LoadData or Init before it is queried, and
 * the last test asks the definition alone.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceSpawnAI.h"

#include <gtest/gtest.h>

#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/SourceSession.h"

namespace game {
namespace {

// The set is local, so the shared pointer is what keeps the definition alive after the return. An
// item of another type would come back null.
std::shared_ptr<const NewSimpleSourceItemDataSO> Can() {
    std::shared_ptr<BoardItemsDataSO> set = testing::SourceSet();
    return std::dynamic_pointer_cast<const NewSimpleSourceItemDataSO>(set->FindBaseItemDataSO("L1_Can"));
}

TEST(SimpleSourceSpawnAITest, AfterTenSpawnsTheItemBehindItsShareComesOut) {
    SimpleSourceSpawnAI ai;
    // 8 Flowers and 2 Tools: shares 80 and 20 against 70 and 30, threshold 5.
    const char* record =
        R"({"dataVersion":1,"levelRange":{"min":1,"max":99},"totalSpawnCount":10,"itemDatas":{
      "L1_Flower":{"itemName":"L1_Flower","spawnCount":8,"itemOrignalProb":70,"itemCurrentProbability":80,"itemThreshold":5},
      "L1_Tool":{"itemName":"L1_Tool","spawnCount":2,"itemOrignalProb":30,"itemCurrentProbability":20,"itemThreshold":5}}})";
    ai.LoadData(record, Can());
    // Tool sits 10 below its share of 30, more than the threshold of 5, so the pick is forced and
    // can be asserted exactly.
    EXPECT_EQ(ai.GetRandomItem(), "L1_Tool");
    EXPECT_EQ(ai.PlayerData().totalSpawnCount, 11);
    EXPECT_EQ(ai.PlayerData().itemDatas[1].spawnCount, 3);
    EXPECT_EQ(ai.PlayerData().itemDatas[1].itemCurrentProbability, 27);  // 300 / 11, truncated
}

TEST(SimpleSourceSpawnAITest, ARecordOfAnotherVersionIsRebuiltKeepingItsTotal) {
    SimpleSourceSpawnAI ai;
    // Version 0 differs from the definition's 1, and itemDatas is empty, so the two entries
    // checked below can only come from the definition's table.
    ai.LoadData(R"({"dataVersion":0,"levelRange":{"min":1,"max":99},"totalSpawnCount":42,"itemDatas":{}})",
                Can());
    ASSERT_EQ(ai.PlayerData().itemDatas.size(), 2u);
    EXPECT_EQ(ai.PlayerData().itemDatas[0].itemName, "L1_Flower");
    EXPECT_EQ(ai.PlayerData().totalSpawnCount, 42);
    EXPECT_EQ(ai.PlayerData().dataVersion, 1);
}

TEST(SimpleSourceSpawnAITest, ADamagedRecordStartsAfresh) {
    SimpleSourceSpawnAI ai;
    // Text that does not parse must not throw out of LoadData.
    ai.LoadData("{not json", Can());
    EXPECT_EQ(ai.PlayerData().totalSpawnCount, 0);
    EXPECT_EQ(ai.PlayerData().itemDatas.size(), 2u);
}

TEST(SimpleSourceSpawnAITest, RecordTextKeepsTheTableOrder) {
    SimpleSourceSpawnAI ai;
    ai.Init(Can());
    EXPECT_EQ(
        ai.GetAIPlayerData(),
        R"({"dataVersion":1,"levelRange":{"min":1,"max":99},"totalSpawnCount":0,"itemDatas":{)"
        R"("L1_Flower":{"itemName":"L1_Flower","spawnCount":0,"itemOrignalProb":70,"itemCurrentProbability":0,"itemDeviation":0,"itemThreshold":5},)"
        R"("L1_Tool":{"itemName":"L1_Tool","spawnCount":0,"itemOrignalProb":30,"itemCurrentProbability":0,"itemDeviation":0,"itemThreshold":5}}})");
}

TEST(SimpleSourceSpawnAITest, ALevelNoTableCoversIsAnError) {
    // The only table covers levels 1 to 99.
    EXPECT_THROW(Can()->GetProbabilityDataByLevel(100), std::logic_error);
}

}  // namespace
}  // namespace game
