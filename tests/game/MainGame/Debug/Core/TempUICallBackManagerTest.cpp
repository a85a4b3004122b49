/*
 * Plays order sessions on a board of two rows by seven columns and checks three debug helpers that
 * put items on it. One fills the open orders, one triggers that fill through a run of hidden taps,
 * and one is a panel that spawns items chosen from dropdowns. Each test enters a level with set
 * orders and cells, triggers a helper, and reads the board back as a list of ids. The fill and
 * spawn tests run frames in between so that the items can arrive.
 */
#include "game/MainGame/Debug/Core/TempUICallBackManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/Debug/Core/HiddenWinUtility.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"
#include "game/MainGame/Managers/ApplicationUpdateManager.h"
#include "tests/game/MainGame/Systems/Orders/OrdersSession.h"

namespace game {
namespace {

using testing::Level;
using testing::Order;
using testing::Record;
using testing::Table;

class OrderFillTest : public ::testing::Test, public testing::OrdersSession {
protected:
    // The debug switch is static and outlives the test, so it is put back here to keep one test
    // from opening the gesture for the next.
    ~OrderFillTest() override { DebugUtilityHandler::ResetGate(); }

    /// The board's item ids, cell by cell in board order ("" for an empty cell).
    std::vector<std::string> Board() {
        // The index equals row times 7 plus column, so cell 9 of the setup is found at 7 + 2, in
        // the second row.
        std::vector<std::string> ids;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 7; ++column) {
                BaseItem* item = ItemAt(row, column);
                ids.push_back(item == nullptr ? "" : item->ItemId());
            }
        return ids;
    }
    /// Every cell but the listed ones holds junk.
    static std::map<int, std::string> JunkBut(const std::vector<int>& free) {
        // Cells left out of the map are the free ones; a listed cell gets a junk record that is in
        // the way of any fill.
        std::map<int, std::string> items;
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
            if (std::find(free.begin(), free.end(), id) == free.end()) items[id] = Record("L1_Junk");
        return items;
    }
};

// Six items are wanted and four cells are free. Ann's three take cells 3, 5 and 9, Bo's first
// takes cell 12, and the rest of his order finds no room.
TEST_F(OrderFillTest, TheFirstItemsOfTheOpenOrdersTakeTheFreeCellsInBoardOrder) {
    EnterWithOrders(Table({Level(1,
                                 {Order("A", "Ann", {"L1_Flower", "L2_Flower", "L3_Flower"}),
                                  Order("B", "Bo", {"L1_Tool", "L2_Tool", "L2_Junk"})},
                                 2)}),
                    JunkBut({3, 5, 9, 12}));
    // Both orders must be open at once, since the fill only looks at open ones.
    ASSERT_EQ(strip().OrderViewList().size(), 2u);
    TempUICallBackManager::FillOpenOrders();
    RunFrames(90);  // the flights in from the gift box
    std::vector<std::string> board = Board();
    EXPECT_EQ(board[3], "L1_Flower");
    EXPECT_EQ(board[5], "L2_Flower");
    EXPECT_EQ(board[7 + 2], "L3_Flower");
    EXPECT_EQ(board[7 + 5], "L1_Tool");
    EXPECT_EQ(std::count(board.begin(), board.end(), "L2_Tool"), 0);  // no room: dropped
    EXPECT_TRUE(ServeShown("A"));
    // The items must be in the saved board as well, not just on screen, or a restart would lose
    // them.
    const std::string saved = engine::json::Dump(SavedBoard());
    EXPECT_NE(saved.find("L1_Tool"), std::string::npos);
}

// Ann's order is already covered by the junk in cell 0, so the fill skips it and Bo's two items go
// to cells 1 and 2.
TEST_F(OrderFillTest, AnOrderThatCanBeServedIsLeftAlone) {
    EnterWithOrders(
        Table({Level(1, {Order("A", "Ann", {"L2_Junk"}), Order("B", "Bo", {"L1_Flower", "L2_Flower"})}, 2)}),
        {{0, Record("L2_Junk")}});
    ASSERT_TRUE(ServeShown("A"));
    TempUICallBackManager::FillOpenOrders();
    RunFrames(90);
    std::vector<std::string> board = Board();
    EXPECT_EQ(board[1], "L1_Flower");
    EXPECT_EQ(board[2], "L2_Flower");
    // A second piece would mean that the order that can be served had been filled again.
    EXPECT_EQ(std::count(board.begin(), board.end(), "L2_Junk"), 1);
}

TEST_F(OrderFillTest, TheHiddenGestureFillsOnlyWithCanHelpAndDebugModeOnTheFifteenthTap) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower", "L2_Flower"})}, 1)}), {});
    ApplicationUpdateManager& update =
        engine::GameObject::Create("Update").AddComponent<ApplicationUpdateManager>();
    HiddenWinUtility& gesture =
        engine::GameObject::Create("HiddenWinButton").AddComponent<HiddenWinUtility>();
    // Reads the board anew on each call, so one counter serves before and after each tap.
    auto flowers = [this] {
        std::vector<std::string> board = Board();
        return std::count(board.begin(), board.end(), "L1_Flower");
    };
    // The three settings in which at least one of the two switches is off.
    struct Case {
        bool canHelp;
        bool debug;
    } shut[] = {{false, true}, {true, false}, {false, false}};
    for (const Case& c : shut) {
        SCOPED_TRACE(std::to_string(c.canHelp) + std::to_string(c.debug));
        update.canHelp = c.canHelp;
        DebugUtilityHandler::SetActive(c.debug);
        for (int i = 0; i < 15; ++i)
            gesture.OnWinClick();
        // Taps made while the gesture is shut are not counted, so they cannot be saved up for the
        // moment both switches are on.
        EXPECT_EQ(gesture.clickCount, 0);
        EXPECT_EQ(flowers(), 0);
    }
    update.canHelp = true;
    DebugUtilityHandler::SetActive(true);
    // Stops one short of the fifteenth tap to show that nothing happens early.
    for (int i = 0; i < 14; ++i)
        gesture.OnWinClick();
    EXPECT_EQ(flowers(), 0);
    gesture.OnWinClick();
    EXPECT_EQ(flowers(), 1);
    gesture.OnWinClick();  // the 16th of the window
    EXPECT_EQ(flowers(), 1);
    gesture.gameObject().SetActive(false);  // the board left mid-window: the count goes with it
    gesture.gameObject().SetActive(true);
    // Disabling the object clears the count, so taps from two visits to the board cannot add up to
    // a fill.
    EXPECT_EQ(gesture.clickCount, 0);
    gesture.OnWinClick();
    EXPECT_EQ(gesture.clickCount, 1);  // a fresh window
}

class SpawnerTest : public OrderFillTest {
protected:
    // Enters a level and builds the panel with known categories. Entry 0 of each dropdown is
    // "None", so category n is found at index n - 1 of the list.
    TempUICallBackManager& Spawner() {
        EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"})}, 1)}), {});
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        TempUICallBackManager& spawner = TempUICallBackManager::Template(panel, 0.0f);
        // The list is copied so that the categories added below stay out of the session's own
        // content. The existing categories are shared with it, so the new names set on them show
        // there too.
        auto items = std::make_shared<BoardItemsDataSO>(*content.items);
        auto special = std::make_shared<CategoryDataSO>();
        special->categoryName = "Special Category";
        // Takes over the junk items unchanged, so any difference in what the panel offers for them
        // comes from the category.
        special->items = items->categoryDataSOs[1]->items;
        items->categoryDataSOs[0]->categoryName = "Flowers";
        items->categoryDataSOs[1]->categoryName = "Junk";
        items->categoryDataSOs[2]->categoryName = "Tools";
        // A chain long enough for every item entry, 1 to 7.
        auto long_ = std::make_shared<CategoryDataSO>(*items->categoryDataSOs[0]);
        long_->categoryName = "Long";
        // Three flowers plus four more make seven items.
        for (int i = 0; i < 4; ++i)
            long_->items.push_back(long_->items[0]);
        // The order of these two calls fixes the dropdown entries: Long becomes 4 and the special
        // category 5.
        items->categoryDataSOs.push_back(long_);
        items->categoryDataSOs.push_back(special);
        spawner.boardItemsDataSO = items;
        spawner.optionDataListWithWrapped = {"None", "Wrapped"};
        spawner.optionDataListWithAll = {"None", "Wrapped", "Bubble"};
        spawner.optionDataListWithBubble = {"None", "Bubble"};
        // The frame runs only after the data and option lists are set, and before a test reads the
        // dropdowns.
        RunFrames(1);
        return spawner;
    }
    static std::vector<std::string> Texts(const engine::Weak<engine::Dropdown>& dropdown) {
        std::vector<std::string> texts;
        for (const engine::Dropdown::OptionData& option : dropdown.Get()->options())
            texts.push_back(option.text);
        return texts;
    }
};

TEST_F(SpawnerTest, TheListsFollowTheChosenCategoryAndItemEntry) {
    TempUICallBackManager& spawner = Spawner();
    EXPECT_EQ(Texts(spawner._categoryDropDown),
              (std::vector<std::string>{"None", "Flowers", "Junk", "Tools", "Long", "Special Category"}));
    // With nothing chosen there is nothing to spawn, so both buttons start hidden. A category
    // brings up the button for all items, and an item the one for a single piece.
    EXPECT_FALSE(spawner._generateButton.Get()->activeSelf());
    EXPECT_FALSE(spawner._generateAllButton.Get()->activeSelf());
    spawner._categoryDropDown.Get()->SetValue(4);
    // Seven items and the "None" entry.
    EXPECT_EQ(Texts(spawner._itemDropDown).size(), 8u);
    EXPECT_TRUE(spawner._generateAllButton.Get()->activeSelf());
    // The entries sit around the two limits: wrapping is offered up to 5 and bubbles from 4 on, so
    // 4 and 5 offer both.
    struct Case {
        int entry;
        std::vector<std::string> kinds;
    } cases[] = {
        {1, {"None", "Wrapped"}},           {3, {"None", "Wrapped"}}, {4, {"None", "Wrapped", "Bubble"}},
        {5, {"None", "Wrapped", "Bubble"}}, {6, {"None", "Bubble"}},  {7, {"None", "Bubble"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        spawner._itemDropDown.Get()->SetValue(c.entry);
        EXPECT_EQ(Texts(spawner._itemTypeDropDown), c.kinds);
        EXPECT_TRUE(spawner._generateButton.Get()->activeSelf());
    }
    spawner._categoryDropDown.Get()->SetValue(5);
    spawner._itemDropDown.Get()->SetValue(1);
    // Elsewhere entry 1 can be wrapped, but the special category offers no variant at all, even
    // though its items are the junk ones.
    EXPECT_EQ(Texts(spawner._itemTypeDropDown), (std::vector<std::string>{"None"}));
    // EXPECT_THROW checks only the type, so the inner catch compares the message and then throws
    // the same error on for the outer check.
    EXPECT_THROW(
        {
            try {
                spawner.GetCategoryDataSO("Nope");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Send valid Category Id. current is : Nope");
                throw;
            }
        },
        std::invalid_argument);
}

// Each step uses the next empty cell: the wrapped flower takes the first, the plain one the
// second, and the whole category the three after that.
TEST_F(SpawnerTest, GenerateMakesTheChosenItemInTheFirstEmptyCell) {
    TempUICallBackManager& spawner = Spawner();
    spawner._categoryDropDown.Get()->SetValue(1);
    spawner._itemDropDown.Get()->SetValue(2);      // L2_Flower
    spawner._itemTypeDropDown.Get()->SetValue(1);  // Wrapped
    spawner.OnGenerateButtonClick();
    RunFrames(60);
    BaseItem* wrapped = ItemAt(0, 0);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->ItemId(), "L2_Flower");
    EXPECT_EQ(wrapped->ItemType(), ItemType::Wrapped);
    // Only the kind changes; the category and item chosen above stay selected, so the same flower
    // is made again.
    spawner._itemTypeDropDown.Get()->SetValue(0);  // None: the plain item through the gift placement
    spawner.OnGenerateButtonClick();
    RunFrames(60);
    ASSERT_NE(ItemAt(0, 1), nullptr);
    EXPECT_EQ(ItemAt(0, 1)->ItemId(), "L2_Flower");
    spawner.OnGenerateAllButtonClick();
    RunFrames(60);
    // The three flowers go down in category order from cell 2, which puts the first there and the
    // last in cell 4.
    EXPECT_EQ(Board()[2], "L1_Flower");
    EXPECT_EQ(Board()[4], "L3_Flower");
}

}  // namespace
}  // namespace game
