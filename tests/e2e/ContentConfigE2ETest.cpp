/*
 * Plays from the home to the board and checks that the bubble generator and the items factory hand
 * out the same objects that the remote config components hold. The comparisons are by pointer, so
 * an equal copy would fail: a remote change written to a copy would never reach the board.
 */
#include <gtest/gtest.h>

#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/RemoteConfig/BubbleConfig.h"
#include "game/MainGame/RemoteConfig/CollectableItemConfig.h"
#include "tests/e2e/GameRun.h"

namespace {

/// Up to the board: the remote records that write content must write the
/// very definitions the board plays with.
class ContentConfigE2ETest : public GameRun {
protected:
    // Gives null when either the object or its component is missing, so callers assert before use.
    template <class T>
    T* Record() {
        engine::GameObject* records = harness->world().FindByPath("RemoteConfig");
        return records == nullptr ? nullptr : records->GetComponent<T>();
    }
};

TEST_F(ContentConfigE2ETest, TheBoardsBubblesAndCollectablesAreTheOnesTheRemoteRecordsWrite) {
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel/PlayButton"); }, 20.0));
    // Outlasts the home's first half second, in which taps are ignored.
    harness->RunGameSeconds(0.6);
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }, 5.0));

    game::BubbleConfig* bubbles = Record<game::BubbleConfig>();
    ASSERT_NE(bubbles, nullptr);
    // Without this, two null pointers would pass the comparison below.
    ASSERT_NE(bubbles->dataContainer, nullptr);
    EXPECT_EQ(bubbles->highestBubbleLevel, 8);
    ASSERT_NE(game::ItemHandler::Instance(), nullptr);
    EXPECT_EQ(game::ItemHandler::Instance()->GetBubbleGenerator().bubbleDataSO.get(),
              bubbles->dataContainer.get());

    game::CollectableItemConfig* collectables = Record<game::CollectableItemConfig>();
    ASSERT_NE(collectables, nullptr);
    // The sizes are asserted first because indexes 0 and 4 are read below.
    ASSERT_EQ(collectables->coinsItemDataSOs.size(), 5u);
    ASSERT_EQ(collectables->energyItemDataSOs.size(), 5u);
    bool replaced = false;
    // Lists start at zero: L1 is entry 0 and L5 is entry 4.
    EXPECT_EQ(game::ItemsFactory::Instance()->TryGetItemDataSO("L1_CoinPouch", replaced).get(),
              collectables->coinsItemDataSOs[0].get());
    EXPECT_EQ(game::ItemsFactory::Instance()->TryGetItemDataSO("L5_EnergyDrop", replaced).get(),
              collectables->energyItemDataSOs[4].get());
}

}  // namespace
