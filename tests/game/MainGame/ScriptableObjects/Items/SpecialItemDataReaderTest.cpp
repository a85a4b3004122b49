#include "game/MainGame/ScriptableObjects/Items/SpecialItemDataReader.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CollectableItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"

namespace game {
namespace {

std::shared_ptr<BoardItemsDataSO> LoadOne(const std::string& item) {
    return BoardItemsDataSO::Load(engine::ContentFile::FromText(
        "Items/SpecialSources", R"({"categoryDataSOs":[{"categoryId":"Coin","items":[)" + item + "]}]}"));
}

TEST(SpecialItemDataReaderTest, ReadsEachKindIntoItsDefinition) {
    auto set = LoadOne(R"({"itemType":6,"itemId":"L1_Coins","itemName":"Coins","quantity":25},
        {"itemType":8,"itemId":"L1_Crate","itemName":"Crate","level":2,"totalDrops":1,
         "itemInfos":[{"itemId":{"stringId":"L1_A"},"dropRange":{"min":0,"max":1},"probability":3}]})");
    auto coins = std::dynamic_pointer_cast<CollectableItemDataSO>(set->FindBaseItemDataSO("L1_Coins"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->quantity, 25);
    EXPECT_EQ(coins->CategoryId(), "Coin");
    EXPECT_EQ(coins->itemType, ItemType::Collectable);
    auto crate = std::dynamic_pointer_cast<PackageItemDataSO>(set->FindBaseItemDataSO("L1_Crate"));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Description(), "Crate Tier 2.Tap to spawn items.");
    EXPECT_EQ(crate->SpawnItemList(), std::vector<std::string>{"L1_A"});
}

TEST(SpecialItemDataReaderTest, BadDefinitionsNameTheAssetAndTheField) {
    struct Case {
        const char* item;
        const char* field;
    } cases[] = {
        {R"({"itemType":6,"itemId":"L1_C","quantity":-1})", "items[0].quantity"},
        {R"({"itemType":8,"itemId":"L1_P","itemInfos":[{"itemId":{"stringId":"A"},"dropRange":{"min":3,"max":1}}]})",
         "itemInfos[0].dropRange"},
        {R"({"itemType":8,"itemId":"L1_P","itemInfos":[{"itemId":{"stringId":"A"},"probability":-2}]})",
         "itemInfos[0].probability"},
        {R"({"itemType":18,"itemId":"L1_R","rewardIds":[]})", "rewardIds"},
        {R"({"itemType":18,"itemId":"L1_R","rewardIds":[{"stringId":"A"},{"stringId":"B"},{"stringId":"C"},
            {"stringId":"D"},{"stringId":"E"}]})",
         "rewardIds"},
        {R"({"itemType":15,"itemId":"L1_T","noOfSeconds":-5})", "noOfSeconds"},
        {R"({"itemType":14,"itemName":"no id"})", "itemId"},
        {R"({"itemType":99,"itemId":"L1_X"})", "itemType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        try {
            LoadOne(c.item);
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("Items/SpecialSources"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
