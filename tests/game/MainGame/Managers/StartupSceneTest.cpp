/*
 * Checks that remote configuration reaches the game data it is meant to change. The fixture fills
 * one records object over the shipped content, then each test passes JSON text to a config's Init
 * and reads the result through the gameplay side, either a BubbleGenerator or a collectable's
 * data. Config and content share the same data objects, so a change shows without a reload.
 */
#include "game/MainGame/Managers/StartupScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Gameplay/Bubble/BubbleGenerator.h"
#include "game/MainGame/RemoteConfig/BubbleConfig.h"
#include "game/MainGame/RemoteConfig/CollectableItemConfig.h"
#include "game/MainGame/ScriptableObjects/Items/CollectableItemDataSO.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// The persistent records' object as the start-up scene fills it, over the shipped content.
class StartupSceneTest : public EngineWorldTest {
protected:
    StartupSceneTest() { StartupScene::AddContentConfigs(records, &content); }

    testing::ShippedContent shipped;
    BoardContent content = BoardContent::Load(engine::ContentFolder::Default());
    engine::GameObject& records = engine::GameObject::Create("RemoteConfig");
};

// The fifth entry prices level 5, so the full table gives 3. The other list stops after seven
// entries, leaving level 8 without a price, so the whole table is refused and 15 stays.
TEST_F(StartupSceneTest, ARemoteBubbleTableReachesTheBubblesOnlyWhenItPricesEveryLevel) {
    // Level 8 is the highest simple item: the content's table prices a level-5 bubble at 15 gems.
    const std::string everyLevel =
        R"({"isEnable":true,"unlockData":[{"bubbleCount":0,"unlockCost":[1,1,1,2,3,4,5,6]}]})";
    const std::string shortOfEight =
        R"({"isEnable":true,"unlockData":[{"bubbleCount":0,"unlockCost":[1,1,1,2,3,4,5]}]})";
    struct Case {
        const std::string& text;
        int gems;
    } cases[] = {{everyLevel, 3}, {shortOfEight, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        BubbleConfig& bubbles = *records.GetComponent<BubbleConfig>();
        // The records object outlives a loop pass, so the content's table is put back first;
        // otherwise the 3 accepted in the first case would still be there in the second.
        bubbles.dataContainer->unlockData =
            BubbleDataSO::Load(engine::ContentFolder::Default().Open(BubbleDataSO::kContentFile)).unlockData;
        BubbleGenerator board;  // as a board's item handler makes it
        EXPECT_EQ(board.GetBubbleUnlockData(5), 15);
        bubbles.Init(c.text);
        EXPECT_EQ(board.GetBubbleUnlockData(5), c.gems);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "refused"), c.gems == 15);
    }
}

TEST_F(StartupSceneTest, ARemoteQuantityChangesWhatTheBoardsCollectablesPay) {
    auto coin = [&](const char* id) {
        return std::dynamic_pointer_cast<CollectableItemDataSO>(content.specials->FindBaseItemDataSO(id));
    };
    ASSERT_NE(coin("L2_CoinPouch"), nullptr);
    EXPECT_EQ(coin("L2_CoinPouch")->quantity, 10);
    // Entries go by item level: the second coin entry gives L2 its 2, and the fifth energy entry
    // gives L5 its 99.
    records.GetComponent<CollectableItemConfig>()->Init(
        R"({"isEnable":true,"coinsQuantity":[1,2,3,4,5],"energyQuantity":[6,7,8,9,99]})");
    EXPECT_EQ(coin("L2_CoinPouch")->quantity, 2);
    EXPECT_EQ(coin("L5_EnergyDrop")->quantity, 99);
}

}  // namespace
}  // namespace game
