#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Managers/BoardEntry.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"

namespace {

constexpr int kBuildIndex = 43;
constexpr const char* kServe = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve";

/// The board entered from its scene with the default content and its first
/// order level, played in-process through the same harness as --script.
class OrdersE2ETest : public ::testing::Test {
protected:
    OrdersE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        engine::SceneManager::ClearRegistry();
        game::BoardEntry::Register(kBuildIndex);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
        harness->RunFrames(90);  // set-up, then the cards come in one by one
    }
    ~OrdersE2ETest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }
    /// The amount of a wallet id as the save holds it now.
    int Saved(const std::string& id) {
        engine::json::Value prefs = harness->DumpPrefs();
        engine::json::Value saved = engine::json::Parse(prefs.at("CurrencyDataManager").get<std::string>());
        engine::json::Value currency = engine::json::Parse(saved.at("Currency").get<std::string>());
        return currency.at(id).at("value").get<int>();
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(OrdersE2ETest, TappingServeOnTheStartingBoardPaysTheOrderIntoTheSavedWallet) {
    ASSERT_NE(game::GameOrderHandler::Instance(), nullptr);
    ASSERT_EQ(game::GameOrderHandler::Instance()->Orders().size(), 2u);
    int coins = Saved("Coin");
    engine::ScreenRect rect;
    std::string why;
    ASSERT_TRUE(harness->Locate(kServe, rect, why)) << why;
    harness->Tap({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    harness->RunFrames(240);

    EXPECT_EQ(game::GameOrderHandler::Instance()->Orders().size(), 2u);  // the level's third came in
    int paid = Saved("Coin") - coins;
    EXPECT_TRUE(paid == 5 || paid == 6) << paid;
    EXPECT_EQ(Saved("XP Point"), 2);
}

}  // namespace
