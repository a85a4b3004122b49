/*
 * Checks how item ids and board records become items, including ids without a definition and
 * records that cannot be read. The first two tests call the id parser and the content loader
 * directly. The others enter a board from starting records and look at the items in its cells. A
 * missing id is replaced by a flower of the level written in the id.
 */
#include "game/MainGame/Handler/ItemsFactory.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game {
namespace {

using testing::Record;
using testing::StartingBoard;

// Three rows of seven cells, so cell ids 0 to 2 used below are the first columns of row 0.
const std::vector<int> kRows(3, 7);

// The level is the digits between a leading L and the underscore; if either part is missing or the
// middle is not a number, it is 1.
TEST(IdBindSOTest, LevelNumberOfAnId) {
    struct Case {
        const char* id;
        int level;
    } cases[] = {
        {"L4_Wardrobe", 4}, {"L12_Cake", 12}, {"L_Cake", 1},
        {"Lx_Cake", 1},     {"Wardrobe", 1},  {"L4Wardrobe", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(IdBindSO::GetLevelNumber(c.id), c.level);
    }
}

// Each text breaks one rule. For the repeated id the error points at the later entry, index 1.
TEST(BoardItemsDataSOTest, BadContentNamesTheAssetAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"categoryDataSOs":[{"categoryId":"A","items":[{"itemId":"L1_A"},{"itemId":"L1_A"}]}]})",
         "items[1].itemId"},
        {R"({"categoryDataSOs":[{"categoryId":"A","items":[{"itemId":"L1_A","itemType":7}]}]})",
         "items[0].itemType"},
        {R"({"categoryDataSOs":[{"categoryId":"A","items":[{"itemId":"L1_A","level":0}]}]})",
         "items[0].level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Only ContentError is caught; a load that returns, or throws something else, fails the
        // test.
        try {
            BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/BoardItems", c.text));
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Items/BoardItems"), std::string::npos);
        }
    }
}

class ItemsFactoryTest : public ::testing::Test {
protected:
    testing::BoardSession game;
};

TEST_F(ItemsFactoryTest, AnIdWithoutDefinitionLogsAndTakesItsLevelsStandIn) {
    // The capture has to exist before Enter, because the messages are logged while the board is
    // built.
    engine::LogCapture log;
    game.Enter(kRows, StartingBoard(kRows, {{0, R"({"itemId":"L2_Gone","itemType":1,"kept":true})"},
                                            {1, Record("Gone")},
                                            {2, Record("L9_Gone")}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Requested ItemId [L2_Gone] is invalid."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetReplacementItemData: L2_Gone"));
    EXPECT_EQ(game.ItemAt(0, 0)->ItemId(), "L2_Flower");
    EXPECT_EQ(game.ItemAt(0, 0)->GetData(), Record("L2_Flower"));  // its saved state is dropped
    EXPECT_EQ(game.ItemAt(0, 1)->ItemId(), "L1_Flower");           // no level in the id: the first
    EXPECT_EQ(game.ItemAt(0, 2)->ItemId(), "L3_Flower");           // past the list: the last
}

TEST_F(ItemsFactoryTest, RecordsOfKindNoneOrDamagedLoadSafely) {
    engine::LogCapture log;
    // Kind 0 gives way to the definition's kind. The unreadable record leaves cell 1 empty, and
    // its raw text is kept under a key with that cell id.
    game.Enter(kRows, StartingBoard(kRows, {{0, Record("L1_Flower", 0)}, {1, "{not json"}}));
    ASSERT_NE(game.ItemAt(0, 0), nullptr);
    EXPECT_EQ(game.ItemAt(0, 0)->ItemType(), ItemType::Simple);
    EXPECT_TRUE(game.CellAt(0, 1).IsEmpty());
    EXPECT_EQ(engine::Prefs::GetString("GamePlayDataManager.COREGAME_BOARD_DATA_KEY.BoardData.1.damaged"),
              "{not json");
    std::string newId;
    EXPECT_TRUE(ItemsFactory::Instance()->TryGetReplacedItemId("L3_Old", newId));
    EXPECT_EQ(newId, "L3_Flower");
    EXPECT_FALSE(ItemsFactory::Instance()->TryGetReplacedItemId("L1_Flower", newId));
}

}  // namespace
}  // namespace game
