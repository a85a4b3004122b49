/*
 * Checks what a drop on a board cell does: the item returns, moves, merges, changes places with
 * the occupant or is sent back, and a merge opens boxes beside it. Each test enters a board
 * described by a map from cell id to item record, drops through the rule manager, then compares
 * the live items and often the selection and the saved board. A cell id is row * 7 + column even
 * when rows are shorter than seven, so (2, 2) is 16.
 */
#include "game/MainGame/DragAndDrop/RuleManager.h"

#include <gtest/gtest.h>

#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/Items/BoxItem.h"
#include "game/MainGame/Gameplay/Items/WrapedItem.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

// Three rows of three cells, with the ids 0 to 2, 7 to 9 and 14 to 16.
const std::vector<int> kSmall{3, 3, 3};

/// Every cell holds the item except those listed.
std::string Full(const std::vector<int>& rows, const std::string& record, std::map<int, std::string> except) {
    // Listed cells keep their record, because try_emplace does not overwrite. A cell listed as "-"
    // is thereby skipped by the fill and then erased, which leaves it empty: with 16 marked on
    // kSmall, eight of the nine cells hold an item.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r]; ++c)
            except.try_emplace(c + static_cast<int>(r) * 7, record);
    }
    // Erasing invalidates the current iterator, so the loop continues from the one erase returns.
    for (auto it = except.begin(); it != except.end();)
        it = it->second == "-" ? except.erase(it) : std::next(it);
    return StartingBoard(rows, except);
}

class RuleManagerTest : public ::testing::Test {
protected:
    void Drop(int fromRow, int fromColumn, int toRow, int toColumn) {
        RuleManager::Instance()->CheckOnDropRule(game.CellAt(toRow, toColumn),
                                                 game.ItemAt(fromRow, fromColumn));
    }
    // An emptied cell is still present in the save, with an empty record; an id missing from the
    // save makes at() throw.
    std::string Saved(int cellId) { return game.SavedBoard().at(std::to_string(cellId)).get<std::string>(); }

    testing::BoardSession game;
};

TEST_F(RuleManagerTest, ADropOnTheOwnCellReturnsTheItemSelectedAndSavesNothing) {
    game.Enter(kSmall, StartingBoard(kSmall, {{0, Record("L1_Flower")}}));
    BaseItem* seed = game.ItemAt(0, 0);
    // Read after Enter, so the writes made while setting up the board do not count.
    int writes = game.store->writes;
    Drop(0, 0, 0, 0);
    EXPECT_EQ(game.store->writes, writes);
    EXPECT_EQ(game.ItemAt(0, 0), seed);
    EXPECT_TRUE(game.frame().IsItemSelected(seed));
}

TEST_F(RuleManagerTest, ADropOnAnEmptyCellMovesTheItemAndEmptiesItsOldCell) {
    game.Enter(kSmall, StartingBoard(kSmall, {{0, Record("L1_Flower")}}));
    BaseItem* seed = game.ItemAt(0, 0);
    Drop(0, 0, 2, 2);
    // The same pointer in the new cell shows that the item was moved and not created anew.
    EXPECT_EQ(game.ItemAt(2, 2), seed);
    EXPECT_EQ(game.ItemAt(0, 0), nullptr);
    EXPECT_EQ(Saved(0), "");
    EXPECT_EQ(Saved(2 * 7 + 2), Record("L1_Flower"));
    EXPECT_TRUE(game.frame().IsItemSelected(seed));
}

TEST_F(RuleManagerTest, TwoEqualItemsMergeIntoTheNextOfTheirChainSelectedSavedAndCountedOnce) {
    game.Enter(kSmall, StartingBoard(kSmall, {{0, Record("L1_Flower")}, {1, Record("L1_Flower")}}));
    std::vector<int> merges;
    // The handler writes to a local vector, so it is deregistered with the same key before that
    // vector goes out of scope. One entry of value 1 means one report for the merge.
    game.session->bus->RegisterAction(TaskID::Merge, this,
                                      [&](const BaseTaskTriggerData& data) { merges.push_back(data.value); });
    Drop(0, 0, 0, 1);
    game.session->bus->DeregisterAction(TaskID::Merge, this);
    ASSERT_NE(game.ItemAt(0, 1), nullptr);
    EXPECT_EQ(game.ItemAt(0, 1)->ItemId(), "L2_Flower");
    EXPECT_EQ(game.ItemAt(0, 0), nullptr);
    EXPECT_TRUE(game.frame().IsItemSelected(game.ItemAt(0, 1)));
    EXPECT_EQ(Saved(0), "");
    EXPECT_EQ(Saved(1), Record("L2_Flower"));
    EXPECT_EQ(merges, std::vector<int>{1});
}

TEST_F(RuleManagerTest, EqualItemsAtTheChainsEndPushTheOccupantAsideOrSwapOnAFullBoard) {
    // Both boards end with the two roses exchanged. What differs is that the free cell (2, 2) must
    // remain empty in the first case.
    struct Case {
        const char* name;
        bool full;
    } cases[] = {{"an empty cell is left", false}, {"the board is full", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 0: rose, rose, seed; the rest full of junk unless one cell stays empty.
        std::map<int, std::string> row0{
            {0, Record("L3_Flower")}, {1, Record("L3_Flower")}, {2, Record("L1_Junk")}};
        if (!c.full) row0[2 * 7 + 2] = "-";
        game.Enter(kSmall, Full(kSmall, Record("L2_Junk"), row0));
        // Both items have the same id, so only pointers taken before the drop can tell which one
        // ended up where.
        BaseItem* dragged = game.ItemAt(0, 0);
        BaseItem* occupant = game.ItemAt(0, 1);
        Drop(0, 0, 0, 1);
        EXPECT_EQ(game.ItemAt(0, 1), dragged);
        EXPECT_TRUE(game.frame().IsItemSelected(dragged));
        if (c.full) {
            EXPECT_EQ(game.ItemAt(0, 0), occupant);  // swapped
        } else {
            // The ring search from (0, 1) finds the dragged item's old cell first.
            EXPECT_EQ(game.ItemAt(0, 0), occupant);
            EXPECT_EQ(game.ItemAt(2, 2), nullptr);
        }
        EXPECT_EQ(Saved(1), Record("L3_Flower"));
    }
}

TEST_F(RuleManagerTest, AMergeOpensTheBoxesBesideItInOpenAreasOnly) {
    // Rows 0-4 are area 1, row 5 area 2, row 6 area 3. The merge lands on (4, 1).
    const std::vector<int> rows(7, 3);
    std::string box = Record("L1_Junk", 9);
    // The dragged flower starts at (2, 1), two rows above the target, so its old cell is not next
    // to the merge.
    game.Enter(rows, StartingBoard(rows, {{3 * 7 + 1, box},  // above
                                          {5 * 7 + 1, box},  // below, area 2
                                          {4 * 7 + 0, box},  // left
                                          {4 * 7 + 2, box},  // right
                                          {3 * 7 + 0, box},  // diagonal
                                          {2 * 7 + 1, Record("L1_Flower")},
                                          {4 * 7 + 1, Record("L1_Flower")}}));
    ASSERT_EQ(game.ItemAt(3, 1)->ItemType(), ItemType::Box);
    // Two merges beside the same box: one wrapped item.
    RuleManager::Instance()->CheckOnDropRule(game.CellAt(4, 1), game.ItemAt(2, 1));
    // Called again before any frame has run, so the same boxes are asked to open twice. The count
    // of three wrapped items at the end shows that none was registered double.
    RuleManager::Instance()->ClearNearbyBox(game.CellAt(4, 1));
    game.RunFrames(60);
    for (auto [row, column] : {std::pair{3, 1}, std::pair{4, 0}, std::pair{4, 2}}) {
        SCOPED_TRACE(row * 7 + column);
        ASSERT_NE(game.ItemAt(row, column), nullptr);
        EXPECT_EQ(game.ItemAt(row, column)->ItemType(), ItemType::Wrapped);
        EXPECT_EQ(Saved(row * 7 + column), Record("L1_Junk", 3));
    }
    // This box lies directly below the merge but in another area, and the next one touches it only
    // diagonally; both must stay shut.
    EXPECT_EQ(game.ItemAt(5, 1)->ItemType(), ItemType::Box);
    EXPECT_EQ(game.ItemAt(3, 0)->ItemType(), ItemType::Box);
    EXPECT_EQ(ItemHandler::Instance()->GetItems(ItemType::Wrapped)->size(), 3u);
}

TEST_F(RuleManagerTest, AWrappedItemTakesOnlyItsTwin) {
    game.Enter(kSmall, StartingBoard(kSmall, {{0, Record("L1_Flower")},
                                              {1, Record("L1_Flower", 3)},
                                              {2, Record("L1_Junk")},
                                              {7, Record("L1_Tool", 3)}}));
    // The target holds a wrapped tool. The junk must be back in its own cell and the tool still
    // wrapped.
    Drop(0, 2, 1, 0);  // another id: sent back
    ASSERT_NE(game.ItemAt(0, 2), nullptr);
    EXPECT_EQ(game.ItemAt(0, 2)->ItemId(), "L1_Junk");
    EXPECT_EQ(game.ItemAt(1, 0)->ItemType(), ItemType::Wrapped);
    Drop(0, 0, 0, 1);  // its twin: merged
    EXPECT_EQ(game.ItemAt(0, 1)->ItemId(), "L2_Flower");
    // The merged flower is an ordinary item: the wrapping does not carry over from the twin.
    EXPECT_EQ(game.ItemAt(0, 1)->ItemType(), ItemType::Simple);
}

}  // namespace
}  // namespace game
