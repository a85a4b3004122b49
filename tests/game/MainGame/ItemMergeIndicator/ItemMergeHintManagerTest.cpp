/*
 * Plays a board session frame by frame to pin down the moment the idle hint starts, which pair it
 * marks and that stopping the blink ends the hint.
 */
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"

#include <gtest/gtest.h>

#include "game/MainGame/ItemMergeIndicator/TwoMergableItemFinder.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

TEST(ItemMergeHintManagerTest, NoHintAtExactlyTheIdleDelayAndAHintOnTheFirstFramePastIt) {
    testing::BoardSession game;
    const std::vector<int> rows{3, 3};
    game.Enter(rows, StartingBoard(rows, {{0, Record("L1_Flower")},
                                          {7, Record("L1_Flower")},
                                          {1, Record("L3_Flower")},
                                          {2, Record("L3_Flower")}}));
    game.session->engine.step = 1.0 / 64.0;  // exact in binary: 32 frames are exactly 0.5 s
    ItemMergeHintManager& hint = *ItemMergeHintManager::Instance();
    hint._delayHint = 0.5f;
    hint.Initialize();
    // 32 frames of 1/64 s come to 0.5 s, equal to _delayHint, so the hint waits until the delay is
    // exceeded; frame 33, at 0.515625 s, starts it.
    game.RunFrames(32);
    EXPECT_FALSE(hint.IsHintRunning());
    game.RunFrames(1);
    ASSERT_TRUE(hint.IsHintRunning());
    // The cast yields null for another finder type, so the pointer is asserted before use.
    auto* finder = dynamic_cast<TwoMergableItemFinder*>(hint.CurrentItemFinder());
    ASSERT_NE(finder, nullptr);
    ASSERT_EQ(finder->Found().size(), 2u);
    EXPECT_EQ(finder->Found()[0]->ItemId(), "L1_Flower");  // the roses end their chain
    hint.StopBlinkItems();
    EXPECT_FALSE(hint.IsHintRunning());
}

}  // namespace
}  // namespace game
