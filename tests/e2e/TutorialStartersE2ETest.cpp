#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kCards = "CoreGameplay/Canvas/GameOrdersView/Cards";
constexpr const char* kStage = "TutorialCanvas/TutorialStage/";
constexpr const char* kBasket = "CoreGameplay/BoardParent/Board/Cell_0_3";

/// A new player's game with its tutorials on: the opening tutorial played,
/// then each board tutorial started by what starts it in play, and finished
/// the way a player would.
class TutorialStartersE2ETest : public GameRun {
protected:
    TutorialStartersE2ETest() : GameRun(true, true) {}

    void Tap(const std::string& path) { TapPath(path); }
    void TapScreen() { harness->Tap({270.0f, 300.0f}); }
    bool StageShows(const std::string& part) { return Active(std::string(kStage) + part); }
    bool Dimmed() { return StageShows("Background"); }
    std::string Chat() {
        engine::GameObject* chat = harness->world().FindByPath(std::string(kStage) + "ChatView");
        std::string all;
        if (chat == nullptr) return all;
        for (engine::Text* text : chat->GetComponentsInChildren<engine::Text>())
            all += text->text() + "\n";
        return all;
    }
    /// The greeting, the merge, the basket's two taps, the serve, the closing line.
    void PlayTheOpening() {
        ASSERT_TRUE(RunUntil(
            [&] { return game::BoardManager::Instance() != nullptr && StageShows("ChatView"); }, 20.0));
        harness->RunGameSeconds(1.0);
        TapScreen();
        harness->RunGameSeconds(2.5);
        ASSERT_TRUE(harness
                        ->Run({std::string(R"({"op":"drag","from":")") + kCells + "Cell_0_1" + R"(","to":")" +
                               kCells + "Cell_0_0" + R"("})"})
                        .ok);
        harness->RunGameSeconds(2.5);
        Tap(kBasket);
        harness->RunGameSeconds(2.5);
        Tap(kBasket);
        harness->RunGameSeconds(2.5);
        Tap(std::string(kCards) + "/Order");
        harness->RunGameSeconds(3.0);
        TapScreen();
        harness->RunGameSeconds(2.0);
        ASSERT_EQ(State(game::TutorialType::CoreIntroduction), 2);
        ASSERT_FALSE(Dimmed());
    }
    /// The saved state of the tutorial, -1 when it has no record.
    int State(game::TutorialType type) {
        const std::string text = engine::Prefs::GetString("TUTORIAL_DATA_KEY", "");
        if (text.empty()) return -1;
        for (const engine::json::Value& record : engine::json::Parse(text))
            if (record.at("type") == static_cast<int>(type)) return record.at("state").get<int>();
        return -1;
    }
    void Shot(const std::string& name) { EXPECT_TRUE(harness->Screenshot(data / name)); }
};

TEST_F(TutorialStartersE2ETest, TheFirstServeAfterTheOpeningShowsWhatServingBrings) {
    PlayTheOpening();
    ASSERT_TRUE(RunUntil([&] { return TapAServe(); }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return StageShows("ChatView"); }, 8.0));
    EXPECT_NE(Chat().find("served order"), std::string::npos) << Chat();
    EXPECT_TRUE(StageShows("Background/UiHighlighter"));
    harness->RunGameSeconds(1.0);
    Shot("after-serve.png");
    TapScreen();
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(State(game::TutorialType::AfterOrderServe), 2);
}

TEST_F(TutorialStartersE2ETest, TheBasketsFirstRestOffersAFreeSkip) {
    PlayTheOpening();
    auto* basket = dynamic_cast<game::NewSimpleSourceItem*>(
        game::BoardManager::Instance()->GetSellByRowAndColumn(0, 3)->GetBaseItem());
    ASSERT_NE(basket, nullptr);
    const int gems = game::DataManager::Gem();
    for (int tap = 0; tap < 30 && !Dimmed(); ++tap) {
        Tap(kBasket);
        harness->RunGameSeconds(0.3);
    }
    ASSERT_TRUE(Dimmed());
    ASSERT_FALSE(basket->GetCanSpawn());
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));
    EXPECT_TRUE(Active("CoreGameplay/Canvas/InfoBar/Skip"));
    EXPECT_FALSE(Active("CoreGameplay/Canvas/InfoBar/Ad"));
    Shot("source-cooldown.png");
    Tap("CoreGameplay/Canvas/InfoBar/Skip");
    harness->RunGameSeconds(1.5);
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(basket->GetCanSpawn());
    EXPECT_EQ(game::DataManager::Gem(), gems);  // free
    EXPECT_EQ(State(game::TutorialType::SourceCooldown), 2);
}

TEST_F(TutorialStartersE2ETest, TheFirstLackOfEnergyGivesFreeEnergy) {
    PlayTheOpening();
    game::DataManager::SetEnergy(0);
    Tap(kBasket);  // selected already: a spawn it cannot pay for
    harness->RunGameSeconds(0.3);
    ASSERT_TRUE(Dimmed());
    harness->RunGameSeconds(2.0);
    ASSERT_TRUE(Active("GameplayCanvas/EnergyPurchaseView"));
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));
    Shot("free-energy.png");
    Tap("GameplayCanvas/EnergyPurchaseView/Panel/AdOffer/AdButton");
    harness->RunGameSeconds(2.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_GE(game::DataManager::Energy(), 100);
    EXPECT_EQ(State(game::TutorialType::FreeEnergy), 2);
}

TEST_F(TutorialStartersE2ETest, AFullBoardPastLevelTwoShowsTheStorage) {
    PlayTheOpening();
    game::DataManager::SetExperienceLevel(3);
    game::BoardManager* board = game::BoardManager::Instance();
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            if (game::Cell* cell = board->GetSellByRowAndColumn(row, column);
                cell != nullptr && cell->IsEmpty())
                board->GenerateItemAtCellWithoutAnimation("L1_Pebble", *cell);
    harness->RunGameSeconds(0.5);
    Tap(kBasket);  // no cell for the drop
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(Dimmed());
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));
    Shot("storage.png");
    Tap("CoreGameplay/Canvas/StorageMiniView");
    harness->RunGameSeconds(1.5);
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(Active("CoreGameplay/Canvas/StorageMainView"));
    EXPECT_EQ(State(game::TutorialType::Storage), 2);
}

TEST_F(TutorialStartersE2ETest, TheBlockerCardPointsThePlayerHome) {
    PlayTheOpening();
    // The level's other two orders (the first with its word on serving) open order level 2.
    for (int served = 0; served < 2; ++served) {
        ASSERT_TRUE(RunUntil([&] { return TapAServe(); }, 10.0));
        harness->RunGameSeconds(3.5);
        if (served == 0) {
            ASSERT_TRUE(RunUntil([&] { return StageShows("ChatView"); }, 5.0));
            harness->RunGameSeconds(0.6);
            TapScreen();
            harness->RunGameSeconds(1.0);
        }
    }
    ASSERT_TRUE(RunUntil([] { return game::CoreLevelManager::Instance()->CurrentLevelNo() == 2; }, 10.0));
    harness->RunGameSeconds(2.0);
    // Level 3 waits for experience level 2: once level 2's orders are all out, the next is the blocker card.
    ASSERT_EQ(game::DataManager::ExperienceLevel(), 1);
    for (int more = 0; more < 4 && !Dimmed(); ++more) {
        game::GameOrderHandler::Instance()->TryGenerateOrder();
        harness->RunGameSeconds(1.5);
    }
    ASSERT_TRUE(Dimmed());
    EXPECT_TRUE(StageShows("Background/UiHighlighter"));
    Shot("meta-visit.png");
    TapScreen();
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(State(game::TutorialType::MetaVisit), 2);
}

}  // namespace

namespace {

int SavedState(const std::filesystem::path& dump, int type) {
    std::ifstream in(dump);
    engine::json::Value prefs = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    if (!prefs.contains("TUTORIAL_DATA_KEY")) return -1;
    for (const engine::json::Value& record :
         engine::json::Parse(prefs["TUTORIAL_DATA_KEY"].get<std::string>()))
        if (record.at("type") == type) return record.at("state").get<int>();
    return -1;
}

TEST(BoardLessonsScriptTest, TheRealProgramPlaysTheWordOnServingAndTheFreeSkip) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    ScriptRun run = RunScript("board-lessons.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"lesson-after-serve.png", "lesson-source-rest.png", "lesson-source-ready.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 1000u);
    }
    EXPECT_EQ(SavedState(data / "lesson-prefs.json", static_cast<int>(game::TutorialType::AfterOrderServe)),
              2);
    EXPECT_EQ(SavedState(data / "lesson-prefs.json", static_cast<int>(game::TutorialType::SourceCooldown)),
              2);
}

}  // namespace
