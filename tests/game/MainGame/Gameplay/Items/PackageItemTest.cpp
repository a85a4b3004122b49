/*
 * Covers a package item from the drawing of its contents to its last use. The first two tests call
 * the definition's GetItemIdList directly, to see how minimums, caps and weights shape the list.
 * The fixture tests then put a package on a small board, where each use takes the front entry of
 * its list, places a wrapped item and saves the rest, until the emptied package leaves its cell.
 */
#include "game/MainGame/Gameplay/Items/PackageItem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Items/WrapedItem.h"
#include "tests/game/MainGame/Gameplay/Items/SpecialItemsSession.h"

namespace game {
namespace {

class PackageItemTest : public ::testing::Test {
protected:
    // A 3 x 2 board: the package at row 0 column 0, the rest empty.
    void Enter(std::map<int, std::string> items = {{0, testing::Record("L1_Crate", 8)}}) {
        testing::EnterWithSpecials(s, {3, 3}, testing::StartingBoard({3, 3}, items));
    }
    PackageItem* Package() { return dynamic_cast<PackageItem*>(s.ItemAt(0, 0)); }
    // The board save holds each cell's record as a string, so that string is parsed a second time
    // to reach itemList. Call it only while the package has items left: once used up, its record
    // is an empty string.
    std::vector<std::string> SavedList() {
        engine::json::Value saved = engine::json::Parse(s.SavedBoard().at("0").get<std::string>());
        return saved.at("itemList").get<std::vector<std::string>>();
    }

    testing::BoardSession s;
};

TEST(PackageItemDataSOTest, MinimumsAndCapsDecideTheMix) {
    testing::BoardSession s;
    std::shared_ptr<BoardItemsDataSO> set = testing::SpecialSet();
    auto package = std::dynamic_pointer_cast<PackageItemDataSO>(set->FindBaseItemDataSO("L1_Crate"));
    ASSERT_NE(package, nullptr);
    // Repeated because the list is drawn by weight: one matching list could be luck, while forty
    // show that the limits fix the mix at two of each.
    for (int draw = 0; draw < 40; ++draw) {
        std::vector<std::string> list = package->GetItemIdList();
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(std::count(list.begin(), list.end(), "L1_Flower"), 2);
        EXPECT_EQ(std::count(list.begin(), list.end(), "L1_Tool"), 2);
    }
}

// A may appear twice and B once, and C has no weight, so drawing ends at 3 of the 6 wanted. The
// short list is still returned, and the log names both the asset and the field.
TEST(PackageItemDataSOTest, ATotalAboveTheCapsStopsShortAndLogsTheContentError) {
    PackageItemDataSO package;
    package.itemId = ComponentId("L1_Tight");
    package.assetName = "Items/SpecialSources";
    package.totalDrops = 6;
    package.itemInfos = {{ComponentId("A"), {1, 2}, 1},
                         {ComponentId("B"), {0, 1}, 1},
                         {ComponentId("C"), {0, 9}, 0}};  // no weight: never drawn past its minimum
    engine::LogCapture log;
    std::vector<std::string> list = package.GetItemIdList();
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(std::count(list.begin(), list.end(), "A"), 2);
    EXPECT_EQ(std::count(list.begin(), list.end(), "B"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Items/SpecialSources"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "L1_Tight.totalDrops"));
}

TEST_F(PackageItemTest, AStartingBoardPackageIsFilledAndHandsOutWrappedItemsUntilEmpty) {
    Enter();
    ASSERT_NE(Package(), nullptr);
    ASSERT_EQ(Package()->PlayerData().itemList.size(), 4u);
    const std::vector<std::string> order = Package()->PlayerData().itemList;
    for (int use = 1; use <= 3; ++use) {
        Package()->OnPointerSecondClick();
        // After the first use this is entries 1 to 3 of the original order, after the third just
        // entry 3, which proves that items leave from the front.
        std::vector<std::string> rest(order.begin() + use, order.end());
        EXPECT_EQ(SavedList(), rest);
    }
    int wrapped = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            wrapped += dynamic_cast<WrapedItem*>(s.ItemAt(r, c)) != nullptr;
    // Three uses leave the package, three wrapped items and two free cells, so there is room for
    // the fourth.
    EXPECT_EQ(wrapped, 3);

    // A reload keeps the remaining order.
    const std::string board = engine::json::Dump(s.SavedBoard());
    // Entering again from the dumped save shows that the list is read back and not drawn anew.
    testing::EnterWithSpecials(s, {3, 3}, board);
    ASSERT_NE(Package(), nullptr);
    EXPECT_EQ(Package()->PlayerData().itemList, std::vector<std::string>{order.back()});
    Package()->OnPointerSecondClick();
    // The last item goes to another cell, and the package's own cell is left empty.
    EXPECT_EQ(s.ItemAt(0, 0), nullptr);
    EXPECT_EQ(s.SavedBoard().at("0").get<std::string>(), "");
}

TEST_F(PackageItemTest, AFullBoardToastsAndHandsOutNothing) {
    std::map<int, std::string> full;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            full[c + r * Cell::kRowFactor] = testing::Record("L1_Junk");
    // Replaces the junk at cell 0, so all six cells are taken and the package is one of them.
    full[0] = testing::Record("L1_Crate", 8);
    Enter(full);
    engine::LogCapture log;
    Package()->OnPointerSecondClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] GridFull"));
    // The list must stay whole: an entry removed before the search for a free cell would be lost.
    EXPECT_EQ(Package()->PlayerData().itemList.size(), 4u);
}

}  // namespace
}  // namespace game
