#include "game/MainGame/ScriptableObjects/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = engine::json::Value;

/// A copy of the game's content that one case may break.
class ContentCheckTest : public ::testing::Test {
protected:
    ContentCheckTest() {
        fs::copy(fs::path(BLOOMVALE_SOURCE_DIR) / "content", root(), fs::copy_options::recursive);
    }
    fs::path root() const { return data / "content"; }
    void Edit(const std::string& asset, const std::function<void(Json&)>& change) {
        fs::path file = root() / (asset + ".json");
        std::ifstream in(file);
        Json json = Json::parse(in);
        in.close();
        change(json);
        std::ofstream(file) << json.dump(1);
    }
    /// The start of the starting board's record on a cell, as JSON.
    static std::string Record(const std::string& itemId, int itemType) {
        return Json{{"itemId", itemId}, {"itemType", itemType}}.dump();
    }

    engine::TempFolder data;
};

TEST_F(ContentCheckTest, TheGamesContentPassesEveryCheck) {
    EXPECT_NO_THROW(ContentCheck::CheckFolder(engine::ContentFolder(root())));
}

TEST_F(ContentCheckTest, EachKindOfFaultNamesItsAssetAndField) {
    struct Case {
        const char* what;
        const char* asset;  // the file edited, and the asset the message must name
        std::function<void(Json&)> change;
        const char* field;
    } cases[] = {
        {"a bad next id", "Items/BoardItems",
         [](Json& j) { j["categoryDataSOs"][1]["items"][2]["nextItemId"] = "L4_Nothing"; },
         "categoryDataSOs[1].items[2].nextItemId"},
        {"a chain level out of place", "Items/BoardItems",
         [](Json& j) { j["categoryDataSOs"][0]["items"][3]["level"] = 7; },
         "categoryDataSOs[0].items[2].nextItemId"},
        {"an order level out of place", "Orders/AllLevelDataSO",
         [](Json& j) { j["levels"][4]["levelNo"] = 6; }, "levels[4].levelNo"},
        {"an order no source can make by then", "Orders/AllLevelDataSO",
         [](Json& j) { j["levels"][0]["orders"][1]["ordersItems"][0]["stringId"] = "L2_Cherry"; },
         "levels[0].orders[1].ordersItems[0]"},
        {"an order of an unknown item", "Orders/AllLevelDataSO",
         [](Json& j) { j["levels"][2]["orders"][0]["ordersItems"][0]["stringId"] = "L2_Unicorn"; },
         "levels[2].orders[0].ordersItems[0]"},
        {"an unlisted customer", "Orders/AllLevelDataSO",
         [](Json& j) { j["levels"][1]["orders"][0]["customerId"]["stringId"] = "Stranger"; },
         "levels[1].orders[0].customerId"},
        {"a repeated order id", "Orders/AllLevelDataSO",
         [](Json& j) { j["levels"][3]["orders"][2]["orderId"] = "L1_O1"; }, "levels[3].orders[2].orderId"},
        {"a spawn table that stops short", "Items/SourceItems",
         [](Json& j) {
             j["categoryDataSOs"][1]["items"][0]["itemProbabilityDatas"][1]["levelRange"]["max"] = 9;
         },
         "categoryDataSOs[1].items[0].itemProbabilityDatas"},
        {"a cooldown schedule with a gap", "Items/SourceItems",
         [](Json& j) {
             j["categoryDataSOs"][1]["items"][0]["levelBaseItemTimerDatas"][1]["levelRange"]["min"] = 6;
         },
         "categoryDataSOs[1].items[0].levelBaseItemTimerDatas"},
        {"a spawn of an unknown item", "Items/SourceItems",
         [](Json& j) {
             j["categoryDataSOs"][0]["items"][0]["itemProbabilityDatas"][0]["itemInfos"][1]["itemId"]
              ["stringId"] = "L1_Ghost";
         },
         "categoryDataSOs[0].items[0].itemProbabilityDatas[0].itemInfos[1]"},
        {"a starting item without definition", "Board/BoardTemplate",
         [](Json& j) { j["liveBuildData"]["9"] = Record("L1_Ghost", 1); }, "liveBuildData.9.itemId"},
        {"an empty locked cell", "Board/BoardTemplate", [](Json& j) { j["liveBuildData"]["50"] = ""; },
         "liveBuildData.50"},
        {"a row longer than row 0", "Board/BoardTemplate",
         [](Json& j) {
             j["rows"][0] = 6;
             j["liveBuildData"].erase("6");
         },
         "rows[1]"},
        {"a cell in two areas", "Board/BoardAreaSO",
         [](Json& j) {
             j["boardAreaList"][1]["cellList"].push_back({{"rowIndex", 0}, {"colIndex", 0}});
         },
         "boardAreaList[1].cellList[14]"},
        {"a cell in no area", "Board/BoardAreaSO",
         [](Json& j) { j["boardAreaList"][2]["cellList"].erase(6); }, "boardAreaList"},
        {"stand-ins short of the highest level", "Items/IdBindSO",
         [](Json& j) { j["baseItemDataSOs"].erase(7); }, "baseItemDataSOs"},
        {"a gate on an order level that does not exist", "Orders/ProgressController",
         [](Json& j) { j["progressList"][0]["level"] = 16; }, "progressList[0].level"},
        {"a gate the orders never pay for", "Orders/ProgressController",
         [](Json& j) { j["progressList"][1]["experienceLevel"] = 5; }, "progressList[1].experienceLevel"},
        {"a bubble price table short of the highest level", "RemoteConfig/BubbleConfig",
         [](Json& j) {
             j["unlockData"][1]["unlockCost"] = {5, 5, 5};
         },
         "unlockData[1].unlockCost"},
        {"a bubble table of the bubbles' own short of the highest level", "Items/BubbleDataSO",
         [](Json& j) {
             j["unlockData"][0]["unlockCost"] = {5, 5, 5, 5, 5};
         },
         "unlockData[0].unlockCost"},
        {"a package that must hand out more than its caps allow", "Items/SpecialSources",
         [](Json& j) { j["categoryDataSOs"][2]["items"][0]["totalDrops"] = 6; },
         "categoryDataSOs[2].items[0].totalDrops"},
        {"a package whose minimums already pass its drops", "Items/SpecialSources",
         [](Json& j) { j["categoryDataSOs"][2]["items"][0]["totalDrops"] = 1; },
         "categoryDataSOs[2].items[0].totalDrops"},
        {"a package of an unknown item", "Items/SpecialSources",
         [](Json& j) {
             j["categoryDataSOs"][2]["items"][0]["itemInfos"][1]["itemId"]["stringId"] = "L1_Ghost";
         },
         "categoryDataSOs[2].items[0].itemInfos[1].itemId"},
        {"a collectable chain with a bad next id", "Items/SpecialSources",
         [](Json& j) { j["categoryDataSOs"][1]["items"][3]["nextItemId"] = "L9_EnergyDrop"; },
         "categoryDataSOs[1].items[3].nextItemId"},
        {"an id defined in two sets", "Items/SpecialItems",
         [](Json& j) { j["categoryDataSOs"][1]["items"][0]["itemId"] = "L1_WateringCan"; },
         "categoryDataSOs[1].items[0].itemId"},
        {"a starting special of no set", "Board/BoardTemplate",
         [](Json& j) { j["liveBuildData"]["26"] = Record("L1_GhostPouch", 6); }, "liveBuildData.26.itemId"},
        {"fewer merge bursts than chain levels", "FX/BoardFx",
         [](Json& j) { j["merging"]["effects"].erase(j["merging"]["effects"].size() - 1); },
         "merging.effects"},
        {"a chain longer than the chain popup's grid", "UI/ItemInfoView",
         [](Json& j) { j["gridHolderCount"] = 7; }, "gridHolderCount"},
        {"a source list longer than the chain popup's row", "UI/ItemInfoView",
         [](Json& j) { j["bottomHolderCount"] = 4; }, "bottomHolderCount"},
        {"a chain's source of no set", "Items/BoardItems",
         [](Json& j) { j["categoryDataSOs"][0]["obtainFromIds"][1] = "L1_Ghost"; },
         "categoryDataSOs[0].obtainFromIds[1]"},
        {"an experience reward with no picture", "Progression/ExperienceLevels",
         [](Json& j) { j["experienceLevels"][1]["rewards"][0]["rewardId"]["stringId"] = "L3_Nothing"; },
         "experienceLevels[1].rewards[0].rewardId"},
        {"an order reward with no picture", "Orders/AllLevelDataSO",
         [](Json& j) { j["levels"][0]["orders"][0]["orderRewards"][0]["rewardId"]["stringId"] = "Ruby"; },
         "levels[0].orders[0].orderRewards[0].rewardId"},
        {"an experience table out of order", "Progression/ExperienceLevels",
         [](Json& j) { j["experienceLevels"][3]["experiencePoints"] = 1; },
         "experienceLevels[3].experiencePoints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root());
        fs::copy(fs::path(BLOOMVALE_SOURCE_DIR) / "content", root(), fs::copy_options::recursive);
        Edit(c.asset, c.change);
        try {
            ContentCheck::CheckFolder(engine::ContentFolder(root()));
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.Asset()).find(c.asset), std::string::npos) << error.what();
            EXPECT_EQ(error.Field(), c.field) << error.what();
        }
    }
}

TEST_F(ContentCheckTest, AnItemWithoutASpriteIsNamed) {
    fs::remove(root() / "Sprites/Items/L3_Bun.json");
    fs::remove(root() / "Sprites/Items/L3_Bun.png");
    try {
        ContentCheck::CheckFolder(engine::ContentFolder(root()));
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.Asset(), "Items/BoardItems");
        EXPECT_EQ(error.Field(), "categoryDataSOs[3].items[2].itemId");
        EXPECT_NE(std::string(error.what()).find("Sprites/Items/L3_Bun"), std::string::npos);
    }
}

}  // namespace
}  // namespace game
