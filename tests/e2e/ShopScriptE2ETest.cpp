#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"

namespace {

namespace fs = std::filesystem;
using Value = engine::json::Value;

/// tests/scripts/shop.jsonl through the real program on a level-5 save: the
/// shop from the home, its deals bought with nothing, coins and the store,
/// the flash sale's swaps, and the gem plus scrolling to the gem packs.
class ShopScriptE2ETest : public ::testing::Test {
protected:
    Value Json(const std::string& file) const {
        std::ifstream in(data.Path() / file);
        return engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    bool Active(const Value& tree, const std::string& path) const {
        for (const Value& item : tree["objects"])
            if (item["path"] == path) return item["active"].get<bool>();
        return false;
    }
    /// The script on a level-5 save with 500 coins and 40 gems, today's calendar gift taken.
    ScriptRun RunOnLevelFive(const std::string& script) {
        fs::create_directories(data.Path() / "save");
        {
            engine::SqlitePreferenceStore store(data.Path() / "save" / "prefs.sqlite3");
            Value wallet = {{"Currency", R"({"Coin":{"value":500},"Gem":{"value":40},"XP Level":{"value":5},)"
                                         R"("XP Point":{"value":0}})"}};
            store.SetString("CurrencyDataManager", engine::json::Dump(wallet));
            StoreDailyRewardClaimedOn(store, "2024-05-01T09:00:00Z");
        }
        return RunScript(script, data.Path(), 5, "2024-05-01T09:00:00Z");
    }
    engine::TempFolder data;
};

TEST_F(ShopScriptE2ETest, TheShopOpensFromTheHomeAndItsDealsCanBeBought) {
    ScriptRun run = RunOnLevelFive("shop.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"shop-open.png", "shop-daily-bought.png", "shop-flash.png", "shop-gems.png", "shop-gem-bought.png"})
        EXPECT_TRUE(fs::exists(data.Path() / shot)) << shot;

    // The free gift is gone after its one purchase; the ad and the coin deals have one less each.
    const Value prefs = Json("shop-prefs.json");
    const Value daily = engine::json::Parse(prefs["DailyDeals"].get<std::string>());
    EXPECT_EQ(daily, engine::json::Parse(R"([{"dealId":"gift_coins","availableStock":0},)"
                                         R"({"dealId":"ad_energy","availableStock":2},)"
                                         R"({"dealId":"coin_energy","availableStock":2}])"));
    const Value flash = engine::json::Parse(prefs["FlashSale"].get<std::string>());
    EXPECT_EQ(flash["totalCardChanged"], 3);

    // Three swaps used: the swap buttons are gone; the sold-out gift shows its mark.
    const Value tree = Json("shop-tree.json");
    EXPECT_FALSE(Active(tree, "GameplayCanvas/ShopView/Panel/List/Content/FlashSale/Deal0/ChangeButton"));
    EXPECT_TRUE(Active(tree, "GameplayCanvas/ShopView/Panel/List/Content/DailyDeals/Deal0/OutOfStock"));

    // One board package bought of its three a day.
    EXPECT_EQ(engine::json::Parse(prefs["PackagePurchaseData"].get<std::string>()),
              engine::json::Parse(R"([{"itemId":"L1_GardenPackage","purchaseCount":2}])"));
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

// The featured card, dragged into view: its gem price beside the price before the sale struck
// through, and one bought with gems for its energy.
TEST_F(ShopScriptE2ETest, TheFeaturedCardShowsItsStruckOutPriceAndSellsForGems) {
    ScriptRun run = RunOnLevelFive("shop-featured.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"shop-featured.png", "shop-featured-bought.png"})
        EXPECT_TRUE(fs::exists(data.Path() / shot)) << shot;

    const std::string card = "GameplayCanvas/ShopView/Panel/List/Content/Featured/";
    const Value tree = Json("shop-featured-tree.json");
    EXPECT_TRUE(Active(tree, card + "Card/CurrencyButton"));
    EXPECT_FALSE(Active(tree, card + "Card/StoreButton"));
    EXPECT_TRUE(Active(tree, card + "StrikeOut"));  // 15 gems after 25 % off: 20 before
    EXPECT_EQ(script_dumps::Text(tree, card + "StrikeOut/Label"), "20");

    const std::filesystem::path prefs = data.Path() / "shop-featured-prefs.json";
    EXPECT_EQ(script_dumps::Wallet(prefs, "Gem"), 40 - 15);
    // Energy is kept on the device, apart from the synced wallet: the full 100 and the card's 100.
    const Value local =
        engine::json::Parse(Json("shop-featured-prefs.json")["PlayerNotSyncData"].get<std::string>());
    const Value energy = engine::json::Parse(
        engine::json::Parse(local["CurrencyDataManager"].get<std::string>())["EnergySystemEnergy"]
            .get<std::string>());
    EXPECT_EQ(energy["Energy"]["value"], 200);
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
