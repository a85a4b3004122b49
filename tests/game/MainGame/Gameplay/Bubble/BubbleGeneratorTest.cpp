/*
 * Checks when a merge creates a bubble, how a saved bubble ages, and what it costs in gems to open
 * one. The merge test sets the player's level in the wallet, offers items of chosen levels to the
 * ItemHandler and counts the live bubbles. The loading test writes bubble records with start times
 * into the starting board and lets frames run. The price test uses a table alone, without a board.
 */
#include "game/MainGame/Gameplay/Bubble/BubbleGenerator.h"

#include <gtest/gtest.h>

#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/SimpleItemDataSO.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

const std::vector<int> kSmall{3, 3, 3};

class BubbleGeneratorTest : public ::testing::Test {
protected:
    /// The id's definition as a simple item of the given level.
    std::shared_ptr<SimpleItemDataSO> AtLevel(const std::string& id, int level) {
        // Required by the call as an output; its value is not used here.
        bool replaced = false;
        auto definition = std::dynamic_pointer_cast<SimpleItemDataSO>(
            ItemsFactory::Instance()->TryGetItemDataSO(id, replaced));
        // The level is changed on a copy, since the factory's definition is shared. The id must
        // name a simple item, or the cast gives null and there is nothing to copy.
        auto copy = std::make_shared<SimpleItemDataSO>(*definition);
        copy->level = level;
        return copy;
    }
    void SetXpLevel(int level) {
        DataManager* wallet = game.session->wallet;
        // The wallet call adds, so the difference is passed: going to 5 from 4 adds 1. The session
        // must exist, so Enter comes first.
        wallet->AddRewardValue("XP Level", level - wallet->GetRewardValue("XP Level"), false);
    }
    // An entry can outlive its item, so only those that still resolve are counted. No list for the
    // type counts as zero.
    std::size_t Bubbles() {
        const ItemHandler::ItemList* list = ItemHandler::Instance()->GetItems(ItemType::Bubble);
        std::size_t live = 0;
        if (list != nullptr)
            for (const auto& entry : *list)
                live += entry.Get() != nullptr;
        return live;
    }

    testing::BoardSession game;
};

TEST_F(BubbleGeneratorTest, AMergeMakesABubbleFromXpLevelFiveIntoLevelFourAndNeverAFourth) {
    game.Enter(kSmall, StartingBoard(kSmall));
    ItemHandler& items = *ItemHandler::Instance();
    Cell& merge = game.CellAt(1, 1);
    // Each refusal isolates one condition: first the XP level is too low with a level 4 item, then
    // the item level is too low at XP level 5.
    SetXpLevel(4);
    items.TryGenerateBubble(*AtLevel("L1_Flower", 4), &merge);
    EXPECT_EQ(Bubbles(), 0u);
    SetXpLevel(5);
    items.TryGenerateBubble(*AtLevel("L1_Flower", 3), &merge);
    EXPECT_EQ(Bubbles(), 0u);
    items.TryGenerateBubble(*AtLevel("L1_Flower", 4), &merge);
    EXPECT_EQ(Bubbles(), 1u);
    items.TryGenerateBubble(*AtLevel("L1_Flower", 4), &merge);  // the same item is floating already
    EXPECT_EQ(Bubbles(), 1u);
    // One bubble floats already and three new ids are offered, which would make four; the third
    // one is refused.
    for (const char* id : {"L2_Flower", "L3_Flower", "L1_Junk"})
        items.TryGenerateBubble(*AtLevel(id, 4), &merge);
    EXPECT_EQ(Bubbles(), 3u);
    EXPECT_EQ(items.GetBubbleGenerator().BubbleCount(), 3);
}

TEST_F(BubbleGeneratorTest, ALoadedBubbleOlderThanItsLifeBurstsIntoItsDrop) {
    // The records need start times relative to the game clock, so it is read before the board text
    // is built.
    double now = TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
    std::string old = engine::json::Dump(
        engine::json::Value{{"itemId", "L1_Flower"}, {"itemType", 4}, {"startTime", now - 50.0}});
    std::string fresh =
        engine::json::Dump(engine::json::Value{{"itemId", "L2_Flower"}, {"itemType", 4}, {"startTime", now}});
    game.Enter(kSmall, StartingBoard(kSmall, {{0, old}, {1, fresh}}));
    // Loading still makes a bubble of the expired record; it bursts only once frames run.
    ASSERT_NE(dynamic_cast<BubbleItem*>(game.ItemAt(0, 0)), nullptr);
    game.RunFrames(60);
    EXPECT_EQ(game.ItemAt(0, 0), nullptr);  // the default drop is "None": nothing is left
    // The test never saves by itself, so the burst must have brought the emptied cell into the
    // store.
    EXPECT_EQ(game.SavedBoard().at("0"), "");
    EXPECT_NE(dynamic_cast<BubbleItem*>(game.ItemAt(0, 1)), nullptr);  // 39 s to go
}

TEST_F(BubbleGeneratorTest, TheGemPriceFollowsTheBubblesMadeAndIsBoundedByTheTable) {
    BubbleDataSO data;
    // Each row holds a count of bubbles made and the prices for levels 1 to 5. With 5 made the
    // first row still applies, and the second takes over at 6, so level 5 goes from 5 to 50. Level
    // 9 uses the last price and level 0 the first.
    data.unlockData = {{0, {1, 2, 3, 4, 5}}, {5, {10, 20, 30, 40, 50}}};
    struct Case {
        int level, made, gems;
    } cases[] = {{4, 0, 4}, {5, 5, 5}, {5, 6, 50}, {9, 6, 50}, {0, 0, 1}};
    for (const Case& c : cases) {
        // Joins both inputs in one number for the failure message: level 5 with 6 made reads 506.
        SCOPED_TRACE(c.level * 100 + c.made);
        EXPECT_EQ(data.GetUnlockCost(c.level, c.made), c.gems);
    }
}

}  // namespace
}  // namespace game
