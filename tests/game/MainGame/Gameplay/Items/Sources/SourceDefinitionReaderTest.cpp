/*
 * Checks that bad source definitions are refused with a message a content editor can follow, and
 * that the real board content loads with the expected sources. The bad items are wrapped in a
 * minimal set and loaded from text, while the last test reads the content folder and looks up
 * every item a source can give.
 */
#include "game/MainGame/Gameplay/Items/Sources/SourceDefinitionReader.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSourceItemDataSO.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"

namespace game {
namespace {

// Wraps one item in a set with a single category, so a load error can only come from that item.
std::shared_ptr<BoardItemsDataSO> LoadOne(const std::string& item) {
    return BoardItemsDataSO::Load(engine::ContentFile::FromText(
        "Items/StackedSources", R"({"categoryDataSOs":[{"categoryId":"S","items":[)" + item + "]}]}"));
}

// Each item breaks one rule: stack numbers that skip from 1 to 3, probabilities that add up to
// nothing, a drop count that may be zero, a cooldown of zero, and an empty item list.
TEST(SourceDefinitionReaderTest, BadDefinitionsNameTheirField) {
    struct Case {
        const char* item;
        const char* field;
    } cases[] = {
        {R"({"itemType":2,"itemId":"L1_S","sourceItemDataList":[{"itemId":{"stringId":"A"},"probability":1}],
             "sourceStackData":{"1":{"spawnCount":5},"3":{"spawnCount":5}}})",
         "sourceStackData"},
        {R"({"itemType":2,"itemId":"L1_S","sourceItemDataList":[{"itemId":{"stringId":"A"},"probability":0}],
             "sourceStackData":{"1":{"spawnCount":5}}})",
         "sourceItemDataList"},
        {R"({"itemType":10,"itemId":"L1_S","sourceItemDataList":[{"itemId":{"stringId":"A"},"probability":1}],
             "sourceDropsDataList":[{"DropCountRange":{"min":0,"max":2}}]})",
         "DropCountRange.min"},
        {R"({"itemType":11,"itemId":"L1_S","_staticSourceItemData":{"cooldownTime":0,
             "itemDatas":[{"itemId":{"stringId":"A"},"quantity":1}]}})",
         "cooldownTime"},
        {R"({"itemType":12,"itemId":"L1_S","_staticSourceItemData":{"cooldownTime":60,"itemDatas":[]}})",
         "itemDatas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A plain try block is used because the message is examined as well as the type. An error
        // of another type would escape and fail the test.
        try {
            LoadOne(c.item);
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            // The message has to name the content file too, since the field alone would not tell
            // which set is wrong.
            EXPECT_NE(std::string(error.what()).find("Items/StackedSources"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST(SourceDefinitionReaderTest, TheShippedBoardContentHasEveryKind) {
    BoardContent content = BoardContent::Load(engine::ContentFolder(testing::ShippedContentRoot()));
    ASSERT_NE(content.stackedSources, nullptr);
    int stacked = 0, breakable = 0, statics = 0;
    for (const auto& category : content.stackedSources->categoryDataSOs) {
        for (const auto& item : category->items) {
            // Each comparison adds one when the cast succeeds, so an item whose class derives from
            // two of these kinds would be counted under both.
            stacked += dynamic_cast<const SimpleSourceItemDataSO*>(item.get()) != nullptr;
            breakable += dynamic_cast<const BreakableSourceItemDataSO*>(item.get()) != nullptr;
            statics += dynamic_cast<const StaticSourceItemDataSO*>(item.get()) != nullptr;
            // Everything a source gives is an item the board knows.
            for (const std::string& id : item->SpawnItemList().value_or(std::vector<std::string>{}))
                EXPECT_NE(content.items->FindBaseItemDataSO(id), nullptr) << id;
        }
    }
    // These counts are tied to the content itself, so adding or removing a source there means
    // changing them here.
    EXPECT_EQ(stacked, 1);
    EXPECT_EQ(breakable, 1);
    EXPECT_EQ(statics, 2);
}

}  // namespace
}  // namespace game
