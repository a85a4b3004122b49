/*
 * Checks the board as a whole: cell ids, the ring search for a free cell, spawning, loading and
 * saving, and the covers over closed areas. Each board test first calls Enter with row lengths and
 * a starting board text, then works on the live cells or reads back what was stored. Cells are
 * addressed by row and column in the tests but by one id in the records, so most expectations turn
 * on that mapping. The camera test at the end needs no board.
 */
#include "game/MainGame/Gameplay/BoardManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardAreaManager.h"
#include "game/MainGame/Gameplay/CameraHelper.h"
#include "game/MainGame/Gameplay/CellUnlockFeature.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

// Seven rows of seven cells, so the ids run from 0 to 48 without a gap.
const std::vector<int> kSquare(7, 7);

class BoardManagerTest : public ::testing::Test {
protected:
    /// Every cell of the board holds an item except those listed.
    std::string FullBut(const std::vector<int>& rows, std::initializer_list<int> empty) {
        std::map<int, std::string> items;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r]; ++c) {
                // The factor stays 7 for shorter rows too, so ids can have gaps: with rows of 3, 7
                // and 7, row 0 uses 0 to 2 and row 1 starts at 7.
                int id = c + static_cast<int>(r) * 7;
                if (std::find(empty.begin(), empty.end(), id) == empty.end()) items[id] = Record("L1_Flower");
            }
        }
        return StartingBoard(rows, items);
    }

    // Holds no board until Enter is called, so each test has to enter before it touches a cell.
    testing::BoardSession game;
};

TEST_F(BoardManagerTest, CellIdsAreColumnPlusRowTimesSeven) {
    game.Enter(kSquare, StartingBoard(kSquare));
    // Row 2, column 3 gives 3 + 2 * 7 = 17. The first two rows of the table show the step from the
    // end of row 0 to the start of row 1.
    struct Case {
        int row, column, id;
    } cases[] = {{0, 6, 6}, {1, 0, 7}, {2, 3, 17}, {6, 6, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(game.CellAt(c.row, c.column).CellId(), c.id);
    }
}

TEST_F(BoardManagerTest, RingSearchVisitsRingOneInOrderAndNeverAnswersItsStart) {
    game.Enter(kSquare, FullBut(kSquare, {3 * 7 + 3}));
    std::vector<std::pair<int, int>> visited;
    for (Cell* cell : Spiral::GetNearestCell(game.CellAt(3, 3), 1))
        visited.emplace_back(cell->rowIndex, cell->columnIndex);
    // The ring starts straight above the centre and runs counter-clockwise, ending at the upper
    // right. Spawn positions depend on this order.
    std::vector<std::pair<int, int>> expected{{2, 3}, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(Spiral::GetEmptyCell(game.CellAt(3, 3)), nullptr);  // the only empty cell is the start
    // The board-wide check does count the start cell, which is why it says yes while the search
    // above finds nothing.
    EXPECT_TRUE(game.board().IsEmptyCellAvailable());
}

TEST_F(BoardManagerTest, RingSearchTakesTheFirstEmptyCellInRingOrder) {
    // Both free cells are in ring one: the one above comes first in the order, the one on the
    // right seventh.
    game.Enter(kSquare, FullBut(kSquare, {2 * 7 + 3, 3 * 7 + 4}));
    EXPECT_EQ(Spiral::GetEmptyCell(game.CellAt(3, 3)), &game.CellAt(2, 3));
}

TEST_F(BoardManagerTest, RaggedRowsAreSearchedToTheirOwnLength) {
    // Row 0 is shorter than the rows below: the last free cell lies past its length.
    const std::vector<int> rows{3, 7, 7};
    // The only free cell has id 20, in the last row and column.
    game.Enter(rows, FullBut(rows, {2 * 7 + 6}));
    ASSERT_TRUE(game.board().IsEmptyCellAvailable());
    // The free cell is six columns from the start, so the search has to pass rings that lie
    // largely outside the board without giving up.
    BaseItem* spawned = game.board().GenerateItemAtNearestCell("L1_Flower", game.CellAt(0, 0));
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->MyCell(), &game.CellAt(2, 6));
    EXPECT_FALSE(game.board().IsEmptyCellAvailable());
}

TEST_F(BoardManagerTest, AFullBoardSpawnsNothingAndTellsTheGiftCallerSo) {
    game.Enter(kSquare, FullBut(kSquare, {}));
    EXPECT_FALSE(game.board().IsEmptyCellAvailable());
    EXPECT_EQ(game.board().GenerateItemAtNearestCell("L2_Flower", game.CellAt(3, 3)), nullptr);
    int answers = 0;
    // Starts as true, so the false expected below can only come from the callback.
    bool placed = true;
    game.board().PlaceItemCharacterToBoard(
        "L2_Flower", [&](bool found) { ++answers, placed = found; }, true);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(placed);
    // Neither refused attempt may have replaced a record in the board data.
    for (const auto& [id, record] : BoardDataHandler::Instance()->BoardData())
        EXPECT_EQ(record, Record("L1_Flower")) << id;
}

TEST_F(BoardManagerTest, NeighboursOfACornerAreBelowThenRight) {
    game.Enter(kSquare, StartingBoard(kSquare));
    std::vector<Cell*> corner = game.board().GetNearbyCellList(0, 0);
    // Neighbours outside the board are left out of the list rather than returned as null.
    EXPECT_EQ(corner, (std::vector<Cell*>{&game.CellAt(1, 0), &game.CellAt(0, 1)}));
    EXPECT_EQ(game.board().GetNearbyCellList(3, 3).size(), 4u);
}

TEST_F(BoardManagerTest, TheSavedBoardWinsAndEachFormOfSaveLoadsAsSaved) {
    // Id 8 is row 1, column 1, as 1 + 1 * 7 = 8.
    std::string start = StartingBoard(kSquare, {{0, Record("L1_Flower")}, {8, Record("L2_Flower")}});
    game.Enter(kSquare, start);  // nothing saved: the starting board
    ASSERT_NE(game.ItemAt(0, 0), nullptr);
    EXPECT_EQ(game.ItemAt(1, 1)->ItemId(), "L2_Flower");
    EXPECT_TRUE(game.CellAt(0, 1).IsEmpty());

    // A saved board whose cells are all "" is an empty board, not the starting one.
    game.board().SaveBoardData();
    // Empties the two occupied cells, so the save that follows holds "" for every cell. The second
    // Enter gets the same starting board, and its flowers would return if an all-empty save were
    // taken for no save.
    game.ItemAt(0, 0)->ResetCell();
    game.ItemAt(1, 1)->ResetCell();
    game.board().SaveBoardData();
    game.Enter(kSquare, start);
    EXPECT_EQ(game.boardLoadWrites, 0) << "loading the board writes nothing back";
    for (const Row& row : game.board().AllCellList()) {
        for (const auto& cell : row.cellList)
            EXPECT_TRUE(cell.Get()->IsEmpty());
    }
}

TEST_F(BoardManagerTest, SavingOnceWritesEveryCellKeyInOneTransaction) {
    game.Enter(kSquare, StartingBoard(kSquare, {{3, Record("L1_Flower")}}));
    // Entering a board can write too, so the counters are read here and only the differences are
    // checked.
    int batches = game.store->batchesEnded, outside = game.store->writesOutsideBatch;
    game.board().GenerateItemAtCellWithoutAnimation("L2_Flower", game.CellAt(0, 0));
    game.board().SaveBoardData();
    EXPECT_EQ(game.store->batchesEnded - batches, 1);
    EXPECT_EQ(game.store->writesOutsideBatch, outside);
    engine::json::Value saved = game.SavedBoard();
    // All 49 cells have a key: empty ones are stored as "" and not omitted.
    EXPECT_EQ(saved.size(), 49u);
    EXPECT_EQ(saved["0"], Record("L2_Flower"));
    // Record makes its text with the same JSON writer, so this literal is what pins the exact
    // stored form, including key order.
    EXPECT_EQ(saved["0"], R"({"itemId":"L2_Flower","itemType":1})");
    EXPECT_EQ(saved["3"], Record("L1_Flower"));
    EXPECT_EQ(saved["4"], "");
}

TEST_F(BoardManagerTest, OnlyAreaOneOpensAndACoverTapNamesItsScenario) {
    // With nine rows the session's content puts rows 0 to 4 in area 1, rows 5 to 7 in area 2 and
    // row 8 in area 3.
    std::vector<int> rows(9, 7);
    engine::Prefs::SetInt("BoardAreaUnlockId", 3);  // the story's next area does not open anything
    game.Enter(rows, StartingBoard(rows));
    game.RunFrames(1);
    // Row 4 is the last row of area 1 and has no cover, while the cells in rows 6 and 8 keep
    // theirs.
    EXPECT_FALSE(game.CellAt(4, 6).cellUnlockFeature.Get());
    CellUnlockFeature* cover = game.CellAt(8, 2).cellUnlockFeature.Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(game.CellAt(6, 0).cellUnlockFeature.Get(), nullptr);
    // Has to exist before the tap, because the toast is observed through its log line.
    engine::LogCapture log;
    cover->OnPointerDown();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] Complete scenario 3 To Unlock this Area"));
}

TEST_F(BoardManagerTest, AnAreaMissingFromTheAssetNamesItsId) {
    game.Enter(kSquare, StartingBoard(kSquare));
    try {
        // The session's content defines areas 1 to 3 only. The lookup must throw; a plain return
        // would reach FAIL.
        BoardAreaManager::Instance()->GetCellDetails(9);
        FAIL() << "no area 9";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "BoardAreaId 9 Not Found In BoardAreaSO");
    }
}

TEST(CameraHelperTest, FitsNineUnitsOfFreeHeightOrEightOfWidth) {
    // 30 % of the height goes to the bars: 960 high leaves 672.
    EXPECT_FLOAT_EQ(CameraHelper::OrthographicSize(800, 960, 12, 18), 4.5f * 960 / 672);
    // At 540 wide the width needs 4 * 960 / 540, about 7.11, which now exceeds the 6.43 for the
    // height.
    EXPECT_FLOAT_EQ(CameraHelper::OrthographicSize(540, 960, 12, 18), 4.0f * 960 / 540);
}

}  // namespace
}  // namespace game
