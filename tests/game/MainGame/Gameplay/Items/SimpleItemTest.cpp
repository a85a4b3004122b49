/*
 * Follows ordinary items through selling, deleting, undo, selection and saving on a board of five
 * rows of seven. Tests fill the board by cell id, select through the frame and press the info
 * bar's buttons, then compare the board, the coins and the saved records. The board remembers one
 * removed item for undo, and selecting another item clears that memory, so the order of presses
 * and selections decides what an undo can bring back. Selling, destroying and undoing also have to
 * keep the item and order handlers in step with the board.
 */
#include "game/MainGame/Gameplay/Items/SimpleItem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

// Cell ids run along the rows, so id 8 is row 1, column 1 (1 * 7 + 1), and the 35 cells have ids 0
// to 34.
const std::vector<int> kRows(5, 7);

class SimpleItemTest : public ::testing::Test {
protected:
    void Enter(std::map<int, std::string> items) { game.Enter(kRows, StartingBoard(kRows, items)); }
    void Select(int row, int column) { game.frame().SetSelectedFrame(game.ItemAt(row, column)); }

    testing::BoardSession game;
};

TEST_F(SimpleItemTest, SellingPaysItsPriceAndUndoBringsItBackSelected) {
    Enter({{8, Record("L2_Flower")}});
    int coins = game.Coins();
    Select(1, 1);
    ASSERT_TRUE(game.bar().SellShown());
    game.bar().PressSell();
    EXPECT_EQ(game.Coins(), coins + 10);
    EXPECT_TRUE(game.CellAt(1, 1).IsEmpty());
    EXPECT_EQ(game.SavedBoard()["8"], "");
    EXPECT_EQ(game.frame().CurrentFramedItem(), nullptr);  // the sold item took its selection along
    ASSERT_TRUE(game.bar().UndoShown());
    EXPECT_EQ(game.bar().Description(), MiniInfoView::kUndoText);

    game.bar().PressUndo();
    BaseItem* back = game.ItemAt(1, 1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ItemId(), "L2_Flower");
    EXPECT_TRUE(game.frame().IsItemSelected(back));
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(game.SavedBoard()["8"], Record("L2_Flower"));
    // One entry, so the sale and the undo together left neither a stale item nor a duplicate with
    // the order handler.
    EXPECT_EQ(GameOrderHandler::Instance()->ServableItems().size(), 1u);
}

TEST_F(SimpleItemTest, UndoNeverOverwritesAnItemThatArrivedMeanwhile) {
    Enter({{8, Record("L2_Flower")}});
    Select(1, 1);
    game.bar().PressSell();
    // The newcomer is put straight on the cell and never selected, because a selection would drop
    // the undo under test.
    game.board().GenerateItemAtCellWithoutAnimation("L1_Flower", game.CellAt(1, 1));
    game.bar().PressUndo();
    EXPECT_EQ(game.ItemAt(1, 1)->ItemId(), "L1_Flower");
    // With its old cell taken, the sold item goes to the first cell that Spiral lists at distance
    // 1, and it is saved under that cell's id.
    Cell* nearest = Spiral::GetNearestCell(game.CellAt(1, 1), 1).front();
    ASSERT_NE(nearest->GetBaseItem(), nullptr);
    EXPECT_EQ(nearest->GetBaseItem()->ItemId(), "L2_Flower");
    EXPECT_EQ(game.SavedBoard()[std::to_string(nearest->CellId())], Record("L2_Flower"));
}

TEST_F(SimpleItemTest, UndoOnAFullBoardIsDroppedAndKeepsTheSale) {
    std::map<int, std::string> full;
    for (int id = 0; id < 35; ++id)
        full[id] = Record("L1_Flower");
    // Starts with all 35 cells taken; the sale frees cell 8 and the L3_Flower fills it again, so
    // the undo finds no room.
    full[8] = Record("L2_Flower");
    Enter(full);
    int coins = game.Coins();
    Select(1, 1);
    game.bar().PressSell();
    game.board().GenerateItemAtCellWithoutAnimation("L3_Flower", game.CellAt(1, 1));
    engine::LogCapture log;
    game.bar().PressUndo();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "undo is dropped"));
    EXPECT_EQ(game.ItemAt(1, 1)->ItemId(), "L3_Flower");
    // The price stays with the player when the item can't return; taking the coins back as well
    // would lose both.
    EXPECT_EQ(game.Coins(), coins + 10);
    // The memory is cleared too, so a later undo can't bring the item back once a cell is free.
    EXPECT_EQ(game.board().RemovedItemData(), "");
}

TEST_F(SimpleItemTest, DeletingMovesNoCoinsAndIsUndoneOnce) {
    Enter({{0, Record("L1_Junk")}});
    int coins = game.Coins();
    Select(0, 0);
    EXPECT_TRUE(game.bar().DeleteShown());
    EXPECT_FALSE(game.bar().SellShown());
    EXPECT_EQ(game.bar().Description(), SimpleItemDataSO::DESCRIPTION_1);
    game.bar().PressDelete();
    EXPECT_TRUE(game.CellAt(0, 0).IsEmpty());
    game.bar().PressUndo();
    game.bar().PressUndo();  // the undo button takes one press
    EXPECT_EQ(game.ItemAt(0, 0)->ItemId(), "L1_Junk");
    // A second undo that worked would have added another item, so the count must stay at one.
    EXPECT_EQ(ItemHandler::Instance()->GetItems().size(), 1u);
    EXPECT_EQ(game.Coins(), coins);
}

TEST_F(SimpleItemTest, OnlyTheLastRemovalCanBeUndoneAndSelectingDropsIt) {
    Enter({{0, Record("L1_Flower")}, {1, Record("L1_Junk")}, {2, Record("L2_Flower")}});
    Select(0, 0);
    game.bar().PressSell();
    Select(0, 1);  // showing another item drops the sale's undo
    game.bar().PressDelete();
    game.bar().PressUndo();
    // Cell 0 was sold first and stays empty: the undo reaches just the later deletion at cell 1.
    EXPECT_TRUE(game.CellAt(0, 0).IsEmpty());
    EXPECT_EQ(game.ItemAt(0, 1)->ItemId(), "L1_Junk");

    Select(0, 2);
    game.bar().PressSell();
    Select(0, 1);
    EXPECT_EQ(game.board().RemovedItemData(), "");
    // Calls the board directly, past the bar, to show that the undo itself has nothing left and
    // not merely that its button is gone.
    game.board().UndoSoldItem();
    EXPECT_TRUE(game.CellAt(0, 2).IsEmpty());
}

// Alone, the L1_Tool can be neither sold nor deleted; once an L2_Tool is on the board it can be
// sold. The L2_Tool has nothing above it and no twin here, so it can't.
TEST_F(SimpleItemTest, ASourceChainItemSellsOnlyWhileAHigherOneExists) {
    Enter({{0, Record("L1_Tool")}});
    Select(0, 0);
    EXPECT_FALSE(game.bar().SellShown());
    EXPECT_FALSE(game.bar().DeleteShown());
    game.board().GenerateItemAtCellWithoutAnimation("L2_Tool", game.CellAt(0, 1));
    Select(0, 0);
    EXPECT_TRUE(game.bar().SellShown());
    Select(0, 1);  // at the chain's end it needs another of the same level
    EXPECT_FALSE(game.bar().SellShown());
}

TEST_F(SimpleItemTest, DestroyingTheSelectedItemClearsTheSelection) {
    Enter({{0, Record("L1_Flower")}, {1, Record("L1_Flower")}});
    Select(0, 0);
    game.ItemAt(0, 0)->DestroyItem();
    EXPECT_EQ(game.frame().CurrentFramedItem(), nullptr);
    EXPECT_EQ(game.bar().SelectedItem(), nullptr);

    Select(0, 1);  // an item that goes another way leaves no selection either
    // Skips DestroyItem, so the clean-up has to hang on the object's destruction as well;
    // otherwise the frame would keep pointing at a freed item.
    engine::DestroyImmediate(game.ItemAt(0, 1)->gameObject());
    EXPECT_EQ(game.frame().CurrentFramedItem(), nullptr);
    EXPECT_FALSE(game.frame()._currentFrameTransform.Get()->activeSelf());
    // Both items are gone from the handler, whichever way they were destroyed.
    EXPECT_TRUE(ItemHandler::Instance()->GetItems().empty());
}

TEST_F(SimpleItemTest, RecordsAreWrittenBackAsRead) {
    // The extra field stands for data this code doesn't know; saving must return the text
    // unchanged and not rebuild it from id and type.
    std::string loaded = R"({"itemId":"L1_Flower","itemType":1,"extra":7})";
    Enter({{0, loaded}});
    EXPECT_EQ(game.ItemAt(0, 0)->GetData(), loaded);
    BaseItem* fresh = ItemsFactory::Instance()->GenerateNewItem("L2_Flower");
    EXPECT_EQ(fresh->GetData(), R"({"itemId":"L2_Flower","itemType":1})");
    // Making the item is enough to mark it discovered and available to orders, though it was never
    // placed on a cell here.
    EXPECT_TRUE(DiscoveryHandler::Instance()->IsDiscovered("Flower", "L2_Flower"));
    EXPECT_EQ(GameOrderHandler::Instance()->AlreadyAvailableItems(),
              (std::vector<std::string>{"L1_Flower", "L2_Flower"}));
}

}  // namespace
}  // namespace game
