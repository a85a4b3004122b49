#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "tests/e2e/BoardRun.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/board/BoardEntry.h"

namespace {

constexpr int kBuildIndex = 43;
constexpr const char* kServe = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve";

/// The amount of a wallet id as the save holds it now.
int Saved(engine::Harness& harness, const std::string& id) {
    engine::json::Value prefs = harness.DumpPrefs();
    engine::json::Value saved = engine::json::Parse(prefs.at("CurrencyDataManager").get<std::string>());
    engine::json::Value currency = engine::json::Parse(saved.at("Currency").get<std::string>());
    return currency.at(id).at("value").get<int>();
}

/// The board entered from its scene with the default content and its first
/// order level, played in-process through the same harness as --script.
class OrdersE2ETest : public BoardRun {
protected:
    OrdersE2ETest() { harness->RunFrames(90); }  // set-up, then the cards come in one by one
};

TEST_F(OrdersE2ETest, TappingServeOnTheStartingBoardPaysTheOrderIntoTheSavedWallet) {
    ASSERT_NE(game::GameOrderHandler::Instance(), nullptr);
    ASSERT_EQ(game::GameOrderHandler::Instance()->Orders().size(), 2u);
    int coins = Saved(*harness, "Coin");
    engine::ScreenRect rect;
    std::string why;
    ASSERT_TRUE(harness->Locate(kServe, rect, why)) << why;
    harness->Tap({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    harness->RunFrames(240);

    EXPECT_EQ(game::GameOrderHandler::Instance()->Orders().size(), 2u);  // the level's third came in
    int paid = Saved(*harness, "Coin") - coins;
    EXPECT_TRUE(paid == 5 || paid == 6) << paid;
    EXPECT_EQ(Saved(*harness, "XP Point"), 2);
}

/// The whole game from an empty data folder, on a content copy whose first
/// order level shows five orders at once: a strip longer than the screen.
class LongStripE2ETest : public GameRun {
protected:
    LongStripE2ETest() : GameRun(NotStarted{}) {
        std::filesystem::copy(BLOOMVALE_SOURCE_CONTENT, data / "content",
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path table = data / "content" / "Orders" / "AllLevelDataSO.json";
        engine::json::Value levels = engine::json::Parse(ReadAll(table));
        engine::json::Value& first = levels.at("levels").at(0);
        for (engine::json::Value order : levels.at("levels").at(1).at("orders")) {
            order["orderId"] = "Long_" + order.at("orderId").get<std::string>();
            first.at("orders").push_back(order);
        }
        // First, an order nothing on the board is ready for: its find button shows.
        engine::json::Value wanted = first.at("orders").at(0);
        wanted["orderId"] = "Long_Find";
        wanted["ordersItems"] = engine::json::Value::array({{{"stringId", "L4_Crate"}}});
        first.at("orders").insert(first.at("orders").begin(), wanted);
        first["maxVisibleOrders"] = 5;
        std::ofstream(table) << engine::json::Dump(levels);

        options.contentDir = (data / "content").string();
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        game::GameSettings::Use(NoTutorialSettings());
        Boot();
    }
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    engine::Vector2 Centre(const std::string& path) {
        engine::ScreenRect rect;
        std::string why;
        EXPECT_TRUE(harness->Locate(path, rect, why)) << why;
        return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    }
    game::GameOrdersView& strip() { return *game::CoreUIManager::GetView<game::GameOrdersView>(); }
};

TEST_F(LongStripE2ETest, TheLongStripScrollsServingFliesItemsAndRewardsAndFindLeadsToTheBoard) {
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel/PlayButton"); }, 20.0));
    harness->RunGameSeconds(0.6);  // the home ignores taps for its first half second
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }, 5.0));
    ASSERT_TRUE(RunUntil([&] { return strip().OrderViewList().size() == 5u && strip().RaycasterOn(); }, 5.0));
    harness->RunGameSeconds(0.5);
    const std::filesystem::path shot = data / "long-strip.png";
    ASSERT_TRUE(harness->Screenshot(shot));
    if (const char* keep = std::getenv("BLOOMVALE_KEEP_SHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "orders-long-strip.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // A drag along the strip scrolls it.
    engine::ScrollRect& scroll = *strip()._scrollRect.Get();
    ASSERT_GT(scroll.ContentBounds().width, scroll.ViewBounds().width);
    engine::ScreenRect band;
    std::string why;
    ASSERT_TRUE(harness->Locate("CoreGameplay/Canvas/GameOrdersView", band, why)) << why;
    engine::Vector2 from{band.x + band.width * 0.9f, band.y + band.height * 0.5f};
    harness->Drag(from, {from.x - band.width * 0.6f, from.y});
    harness->RunFrames(5);
    EXPECT_GT(scroll.horizontalNormalizedPosition(), 0.2f);

    // The find button of an order not ready draws its trail.
    game::OrderView* waiting = nullptr;
    for (game::OrderView* view : strip().OrderViewList())
        if (!view->IsOrderComplete() && waiting == nullptr) waiting = view;
    ASSERT_NE(waiting, nullptr);
    strip().SetScroll(0.0f, 0.0f);
    strip().MoveToOrderPosition(*waiting);
    harness->RunFrames(2);
    // Cards share their name: tap this card's find button where it stands.
    std::optional<engine::ScreenRect> find = harness->Inspect(*waiting->searchObject.Get()).rect;
    ASSERT_TRUE(find.has_value());
    harness->Tap(find->Centre());
    game::FindItemEffect& effect = *waiting->findItemEffect.Get();
    ASSERT_TRUE(effect.IsPlaying());
    ASSERT_NE(effect.Target(), nullptr);
    game::BaseItem* lead = effect.Target()->GetComponent<game::BaseItem>();
    ASSERT_NE(lead, nullptr);
    // The junk chain's first source standing on the board leads: the garden basket.
    EXPECT_EQ(lead->ItemId(), "L1_GardenBasket");
    harness->RunGameSeconds(0.25);
    const std::filesystem::path found = data / "find.png";
    ASSERT_TRUE(harness->Screenshot(found));
    if (const char* keep = std::getenv("BLOOMVALE_KEEP_SHOTS"))
        std::filesystem::copy_file(found, std::filesystem::path(keep) / "orders-find.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // Serving: the item flies, the rewards fly to the top bar, the wallet keeps them.
    int coins = game::DataManager::Coin();
    int xp = game::DataManager::ExperiencePoint();
    strip().SetScroll(0.0f, 0.0f);
    harness->RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return Active(kServe); }, 5.0));
    game::OrderView* ready = strip().OrderViewList().front();
    ASSERT_TRUE(ready->IsOrderComplete());
    int owed = ready->customerOrder->rewards.front().quantity;
    harness->Tap(Centre(kServe));
    harness->RunFrames(3);
    EXPECT_EQ(game::GameOrderHandler::Instance()->RunningAnimationCount, 1);
    int flying = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            flying = std::max(flying, game::FxItemFactory::RunningCount());
            return game::GameOrderHandler::Instance()->RunningAnimationCount == 0;
        },
        10.0));
    EXPECT_GE(flying, 1);
    EXPECT_EQ(game::DataManager::Coin(), coins + owed);
    EXPECT_GT(game::DataManager::ExperiencePoint(), xp);
    EXPECT_EQ(Saved(*harness, "Coin"), coins + owed);
    EXPECT_EQ(strip().OrderViewList().size(), 5u);  // the next order came in
}

}  // namespace
