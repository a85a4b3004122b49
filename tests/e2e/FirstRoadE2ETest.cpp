#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/CustomerOrder.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlay = "GameplayCanvas/HomePanel/PlayButton";
constexpr const char* kBack = "CoreGameplay/BoardCanvas/GameplayView/BackButton";
constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kCards = "CoreGameplay/Canvas/GameOrdersView/Cards";
constexpr const char* kXpCounter = "TopBarCanvas/TopBar/Xp";
constexpr const char* kClaim = "GameplayCanvas/XpLevelProgressView/Panel/Claim";
constexpr const char* kLevelUpCollect = "GameplayCanvas/XpLevelCompleteView/Panel/Collect";

constexpr const char* kStage = "TutorialCanvas/TutorialStage/";
constexpr const char* kTaskButton = "GameplayCanvas/HomePanel/TaskButton";
constexpr const char* kTaskPopup = "GameplayCanvas/TaskView";
constexpr const char* kTaskPopupGo = "GameplayCanvas/TaskView/Panel/TaskViewSlot/GoButton";

/// The whole game, headless, on the default content, from an empty data
/// folder; a test may start it again on the same folder as a new process would.
/// Its tutorials are off unless the test plays them.
class FirstRoadE2ETest : public GameRun {
protected:
    FirstRoadE2ETest() : FirstRoadE2ETest(false) {}
    explicit FirstRoadE2ETest(bool tutorials) : GameRun(NotStarted{}), tutorials_(tutorials) {
        options.seed = 5;
        options.clock = "2024-05-01T08:00:00Z";
        Restart();
    }

    /// A start on the data folder as it stands, as a new process.
    void Restart() {
        game::GameSettings::Use(tutorials_ ? game::GameSettings{} : NoTutorialSettings());  // offline
        Boot();
    }

    engine::GameObject* Find(const std::string& path) { return harness->world().FindByPath(path); }
    bool AtHome() { return Active("GameplayCanvas/HomePanel") && !Active("GlobalCanvas/TransitionView"); }
    bool BoardShown() { return Active(kBack); }
    void EnterBoard() {
        ASSERT_TRUE(RunUntil([&] { return AtHome(); }));
        harness->RunGameSeconds(0.6);  // the home ignores taps for its first half second
        TapPath(kPlay);
        ASSERT_TRUE(
            RunUntil([&] { return BoardShown() && game::GameOrderHandler::Instance() != nullptr; }, 5.0));
        harness->RunGameSeconds(2.0);  // the cards come in one by one
    }

    std::string ItemAt(int row, int column) {
        game::BoardManager* board = game::BoardManager::Instance();
        if (board == nullptr) return "";
        game::Cell* cell = board->GetSellByRowAndColumn(row, column);
        game::BaseItem* item = cell == nullptr ? nullptr : cell->GetBaseItem();
        return item == nullptr ? "" : item->ItemId();
    }
    int OrderLevel() {
        game::CoreLevelManager* levels = game::CoreLevelManager::Instance();
        const game::LevelDataSO* level = levels == nullptr ? nullptr : levels->GetCurrentLevelData();
        return level == nullptr ? 0 : level->levelNo;
    }
    std::vector<std::string> ShownOrders() {
        std::vector<std::string> ids;
        if (game::GameOrderHandler* orders = game::GameOrderHandler::Instance())
            for (const std::shared_ptr<game::CustomerOrder>& order : orders->Orders())
                ids.push_back(order->OrderId);
        return ids;
    }
    /// The saved value of a preference key, parsed when it holds JSON text.
    engine::json::Value Saved(const std::string& key) {
        engine::json::Value prefs = harness->DumpPrefs();
        if (!prefs.contains(key)) return nullptr;
        const engine::json::Value& value = prefs.at(key);
        if (value.is_string() && engine::json::Value::accept(value.get<std::string>()))
            return engine::json::Parse(value.get<std::string>());
        return value;
    }
    int SavedWallet(const std::string& id) {
        engine::json::Value saved = Saved("CurrencyDataManager");
        if (saved.is_null()) return -1;
        engine::json::Value currency = engine::json::Parse(saved.at("Currency").get<std::string>());
        return currency.contains(id) ? currency.at(id).at("value").get<int>() : -1;
    }
    /// Energy is kept on this device only, apart from the synced wallet.
    int SavedEnergy() {
        engine::json::Value saved = Saved("PlayerNotSyncData");
        if (saved.is_null()) return -1;
        engine::json::Value wallet = engine::json::Parse(saved.at("CurrencyDataManager").get<std::string>());
        engine::json::Value energy = engine::json::Parse(wallet.at("EnergySystemEnergy").get<std::string>());
        return energy.at("Energy").at("value").get<int>();
    }
    int ItemCount() {
        game::BoardManager* board = game::BoardManager::Instance();
        int count = 0;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                if (board != nullptr && !ItemAt(row, column).empty()) ++count;
        return count;
    }
    void TapSource() {
        TapPath(std::string(kCells) + "Cell_0_3");
        harness->RunGameSeconds(0.5);
    }
    int Energy() { return game::DataManager::Instance()->GetRewardValue("Energy"); }
    bool InTree(const std::string& path) {
        const engine::json::Value tree = harness->DumpTree();  // kept: the loop reads into it
        for (const engine::json::Value& object : tree.at("objects"))
            if (object.at("path") == path) return true;
        return false;
    }

    // The opening tutorial, step by step, as a new player plays it.
    bool StageShows(const std::string& part) { return Active(std::string(kStage) + part); }
    int BackBlocks() {
        game::StackHandler* stack = game::StackHandler::Instance();
        return stack == nullptr ? -1 : stack->BackBlockCount();
    }
    void TapScreen() { harness->Tap({270.0f, 300.0f}); }
    void Drag(const std::string& from, const std::string& to) {
        ASSERT_TRUE(harness
                        ->Run({std::string(R"({"op":"drag","from":")") + kCells + from + R"(","to":")" +
                               kCells + to + R"("})"})
                        .ok);
    }
    void PlayGreetingAndMerge() {
        ASSERT_TRUE(RunUntil([&] { return BoardShown() && StageShows("ChatView"); }, 20.0));
        harness->RunGameSeconds(1.0);
        TapScreen();
        harness->RunGameSeconds(2.5);  // the merge step's light zooms in
        ASSERT_TRUE(StageShows("Background/BoardHighlighter"));
        Drag("Cell_0_1", "Cell_0_0");
        harness->RunGameSeconds(2.5);
    }
    void PlayFromTheBasket() {
        TapPath(std::string(kCells) + "Cell_0_3");  // the first tap picks the basket
        harness->RunGameSeconds(2.5);
        TapPath(std::string(kCells) + "Cell_0_3");  // the second grows an item
        harness->RunGameSeconds(2.5);
        ASSERT_TRUE(StageShows("Background/UiHighlighter"));
        TapPath(std::string(kCards) + "/Order");  // the lit, ready order
        harness->RunGameSeconds(3.0);
        ASSERT_TRUE(StageShows("ChatView"));
        TapScreen();  // the closing line
        harness->RunGameSeconds(2.0);
    }
    int SavedTutorialState() {
        engine::json::Value list = Saved("TUTORIAL_DATA_KEY");
        if (!list.is_array()) return -1;
        for (const engine::json::Value& record : list)
            if (record.at("type") == 1) return record.at("state").get<int>();
        return -1;
    }

    bool tutorials_ = false;
};

/// The same game with its tutorials on: a new player's first session.
class FirstRoadTutorialE2ETest : public FirstRoadE2ETest {
protected:
    FirstRoadTutorialE2ETest() : FirstRoadE2ETest(true) {}
};

TEST_F(FirstRoadTutorialE2ETest, ANewPlayerPlaysTheOpeningTutorialThenServesLevelsUpAndGoesHome) {
    // A new player's game opens on the board, the greeting over the dimmed board, the back key held.
    ASSERT_TRUE(RunUntil([&] { return BoardShown() && StageShows("ChatView"); }, 20.0));
    EXPECT_FALSE(Active("GameplayCanvas/HomePanel"));
    EXPECT_TRUE(StageShows("Background"));
    EXPECT_GT(BackBlocks(), 0);
    EXPECT_EQ(SavedWallet("Coin"), 100);
    EXPECT_EQ(ItemAt(0, 3), "L1_GardenBasket");
    EXPECT_EQ(ShownOrders(), (std::vector<std::string>{"L1_O1", "L1_O2"}));

    // The merge: the lit pair, the hand; the left seed goes onto the right one as well as the other way.
    harness->RunGameSeconds(1.0);
    TapScreen();
    harness->RunGameSeconds(2.5);
    ASSERT_TRUE(StageShows("Background/BoardHighlighter"));
    EXPECT_TRUE(StageShows("Hand"));
    Drag("Cell_0_0", "Cell_0_1");
    harness->RunGameSeconds(2.5);
    EXPECT_EQ(ItemAt(0, 0), "");
    EXPECT_EQ(ItemAt(0, 1), "L2_Sprout");

    // The basket's two taps spend one energy for one item; the ready order is served through its light.
    const int items = ItemCount();
    const int energy = Energy();
    PlayFromTheBasket();
    EXPECT_EQ(ItemCount(), items);  // one grown, one served
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_EQ(game::DataManager::Coin(), 105);

    // Done: saved as completed, the stage gone, the back key free again.
    EXPECT_FALSE(StageShows("Background"));
    EXPECT_EQ(SavedTutorialState(), 2);
    EXPECT_EQ(BackBlocks(), 0);

    // The level's two other orders; level 2's come in.
    int coins = game::DataManager::Coin();
    int gems = game::DataManager::Gem();
    for (int served = 0; served < 2; ++served) {
        SCOPED_TRACE(served);
        ASSERT_TRUE(RunUntil([&] { return TapAServe(); }, 10.0));
        harness->RunGameSeconds(3.0);
        if (served > 0) continue;
        // The player's first own serve: a word on what serving pays, over the dimmed board.
        ASSERT_TRUE(RunUntil([&] { return StageShows("ChatView"); }, 5.0));
        harness->RunGameSeconds(0.6);
        TapScreen();
        harness->RunGameSeconds(1.0);
        ASSERT_FALSE(StageShows("Background"));
    }
    ASSERT_TRUE(RunUntil([&] { return OrderLevel() == 2; }, 10.0));
    harness->RunGameSeconds(3.0);
    std::vector<std::string> shown = ShownOrders();
    ASSERT_FALSE(shown.empty());
    for (const std::string& id : shown)
        EXPECT_EQ(id.rfind("L2_", 0), 0u) << id;
    EXPECT_EQ(game::DataManager::Coin(), coins + 6 + 10);
    EXPECT_EQ(game::DataManager::Gem(), gems + 2);  // the level's reward
    EXPECT_EQ(SavedWallet("XP Point"), 8);
    coins += 16;

    // The XP counter opens the progress view; its claim raises the level and pays it.
    ASSERT_TRUE(RunUntil([&] { return Active(kXpCounter) && BoardShown(); }, 10.0));
    TapPath(kXpCounter);
    ASSERT_TRUE(RunUntil([&] { return Active(kClaim); }, 5.0));
    harness->RunGameSeconds(0.5);  // popups take taps once they have opened
    const int energyBeforeClaim = Energy();
    TapPath(kClaim);
    ASSERT_TRUE(RunUntil([&] { return game::DataManager::ExperienceLevel() == 2; }, 5.0));
    EXPECT_EQ(SavedWallet("XP Level"), 2);
    EXPECT_EQ(game::DataManager::Coin(), coins + 30);
    EXPECT_GE(Energy(), energyBeforeClaim + 20);
    ASSERT_TRUE(RunUntil([&] { return Active(kLevelUpCollect); }, 5.0));
    harness->RunGameSeconds(0.5);
    TapPath(kLevelUpCollect);
    ASSERT_TRUE(RunUntil([&] { return !Active("GameplayCanvas/XpLevelCompleteView"); }, 5.0));

    // Home again, once the rewards have landed: a flight blocks taps while it runs.
    ASSERT_TRUE(RunUntil([&] { return BoardShown() && game::FxItemFactory::RunningCount() == 0; }, 10.0));
    TapPath(kBack);
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 5.0));
    EXPECT_FALSE(InTree(kBack));
    EXPECT_EQ(SavedWallet("XP Level"), 2);

    // At home the story's opening lights the task button instead of opening the popup; its
    // tap opens the popup, whose go button pays the first task. From then on, leaving the
    // board opens the popup as before.
    ASSERT_TRUE(
        RunUntil([&] { return StageShows("Background/UiHighlighter") && StageShows("ChatView"); }, 5.0));
    EXPECT_FALSE(Active(kTaskPopup));
    harness->RunGameSeconds(1.2);  // the light takes taps once it has zoomed in
    TapPath(kTaskButton);
    ASSERT_TRUE(RunUntil([&] { return Active(kTaskPopup); }, 5.0));
    EXPECT_FALSE(StageShows("ChatView"));
    harness->RunGameSeconds(0.5);
    TapPath(kTaskPopupGo);
    // The task's opening dialogue: the card, the player's name and a tap on each line; the
    // closing scenes are skipped.
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/DialogueView"); }, 8.0));
    ASSERT_TRUE(PlayFirstTaskDialogues(*harness));
    ASSERT_TRUE(RunUntil([&] { return !Active(kTaskPopup) && AtHome() && BackBlocks() == 0; }, 8.0));
    EnterBoard();
    // The board built again after the opening: the garden chest's lesson, which opens it for free.
    ASSERT_TRUE(StageShows("ChatView"));
    TapPath(std::string(kCells) + "Cell_4_5");
    harness->RunGameSeconds(1.5);  // the light takes taps once it has zoomed in
    TapPath("CoreGameplay/Canvas/InfoBar/Skip");
    ASSERT_TRUE(RunUntil([&] { return !StageShows("Background"); }, 3.0));
    TapPath(kBack);
    ASSERT_TRUE(RunUntil([&] { return AtHome() && Active(kTaskPopup); }, 8.0));
    EXPECT_FALSE(StageShows("ChatView"));
    EXPECT_EQ(BackBlocks(), 0);
}

TEST_F(FirstRoadTutorialE2ETest, ARestartAfterAStepThatSavesResumesAtTheNextStep) {
    PlayGreetingAndMerge();
    ASSERT_EQ(ItemAt(0, 0), "L2_Sprout");
    Stop();  // the process ends in the middle of the tutorial
    Restart();
    // Back on the board, at the basket: the merge is not asked for again.
    ASSERT_TRUE(RunUntil([&] { return BoardShown() && StageShows("ChatView"); }, 20.0));
    harness->RunGameSeconds(2.0);
    EXPECT_TRUE(StageShows("Background/UiHighlighter"));
    EXPECT_FALSE(StageShows("Background/BoardHighlighter"));
    const int energy = Energy();
    PlayFromTheBasket();
    EXPECT_EQ(Energy(), energy - 1);
    EXPECT_EQ(SavedTutorialState(), 2);
    EXPECT_EQ(BackBlocks(), 0);
}

TEST_F(FirstRoadE2ETest, ANewProcessOnTheSameDataResumesTheBoardWalletAndOrders) {
    EnterBoard();
    TapSource();
    TapSource();
    ASSERT_TRUE(harness
                    ->Run({std::string(R"({"op":"drag","from":")") + kCells + R"(Cell_0_0","to":")" + kCells +
                               R"(Cell_0_1"})",
                           R"({"op":"wait","seconds":1})"})
                    .ok);
    ASSERT_TRUE(RunUntil([&] { return TapAServe(); }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return game::DataManager::ExperiencePoint() == 2; }, 5.0));
    harness->RunGameSeconds(3.0);

    std::vector<std::string> board;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            board.push_back(ItemAt(row, column));
    const int coins = game::DataManager::Coin();
    const int energy = game::DataManager::Instance()->GetRewardValue("Energy");
    const std::vector<std::string> orders = ShownOrders();

    Stop();  // the process ends in the middle of the road
    Restart();
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }));  // the game reopens on the home
    EXPECT_EQ(game::DataManager::Coin(), coins);
    EXPECT_EQ(game::DataManager::ExperiencePoint(), 2);
    EXPECT_GE(game::DataManager::Instance()->GetRewardValue("Energy"), energy);  // it refills while closed
    EnterBoard();
    EXPECT_EQ(OrderLevel(), 1);
    EXPECT_EQ(ShownOrders(), orders);
    std::vector<std::string> again;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            again.push_back(ItemAt(row, column));
    EXPECT_EQ(again, board);
}

TEST_F(FirstRoadE2ETest, EachFurtherTapOnTheSelectedBasketSpawnsAndItsEnergyStaysSpent) {
    EnterBoard();
    const int items = ItemCount();
    const int energy = Energy();
    for (int spawned = 1; spawned <= 3; ++spawned) {
        SCOPED_TRACE(spawned);
        TapSource();
        if (spawned == 1) TapSource();  // the first tap only selects
        EXPECT_EQ(ItemCount(), items + spawned);
        EXPECT_EQ(Energy(), energy - spawned);
    }
    // Neither time on the board nor a trip to the background gives it back.
    harness->RunGameSeconds(5.0);
    harness->world().SendApplicationPause(true);
    harness->world().SendApplicationFocus(false);
    harness->RunGameSeconds(1.0);
    harness->world().SendApplicationPause(false);
    harness->world().SendApplicationFocus(true);
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(Energy(), energy - 3);
    EXPECT_EQ(SavedEnergy(), energy - 3);
    // Below the maximum, the refill gives one back once a refill time has passed.
    harness->RunGameSeconds(125.0);
    EXPECT_EQ(Energy(), energy - 2);
    EXPECT_EQ(SavedEnergy(), energy - 2);
}

TEST_F(FirstRoadE2ETest, QuickMouseClicksWhosePressAndReleaseShareAFrameSpawnToo) {
    EnterBoard();
    engine::GameObject* cell = Find(std::string(kCells) + "Cell_0_3");
    ASSERT_NE(cell, nullptr);
    engine::ObjectView view = harness->Inspect(*cell);
    ASSERT_TRUE(view.rect);
    const engine::Vector2 at = view.rect->Centre();
    const int items = ItemCount();
    const int energy = Energy();
    // The window reads every mouse event of a frame before it steps the game.
    for (int click = 0; click < 2; ++click) {
        engine::Input::FeedPointerMove(0, at.x, at.y);
        engine::Input::FeedPointer(0, at.x, at.y, true);
        engine::Input::FeedPointer(0, at.x, at.y, false);
        harness->Step();
    }
    harness->RunGameSeconds(0.5);
    EXPECT_EQ(ItemCount(), items + 1);
    EXPECT_EQ(Energy(), energy - 1);
}

/// One tutorial's saved record in a dump of the store; null when it has none.
engine::json::Value SavedTutorial(const engine::json::Value& prefs, int type) {
    if (!prefs.contains("TUTORIAL_DATA_KEY")) return nullptr;
    for (const engine::json::Value& record :
         engine::json::Parse(prefs["TUTORIAL_DATA_KEY"].get<std::string>()))
        if (record.at("type") == type) return record;
    return nullptr;
}

TEST(FirstRoadScriptTest, TheScriptPlaysTheRoadAndWritesItsScreenshots) {
    engine::TempFolder data;
    ScriptRun run = RunScript("first-road.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"road-tutorial-greeting.png", "road-tutorial-merge.png", "road-merge.png",
          "road-tutorial-spawn.png", "road-tutorial-serve.png", "road-tutorial-closing.png",
          "road-served.png", "road-level2.png", "road-home-again.png", "road-story-tasks.png",
          "road-chest-lesson.png", "road-chest-free.png", "road-chest-open.png", "road-home-tasks.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 1000u);
    }
    // Right after its closing line the board's tutorial is saved as completed; the story's
    // opening is on record, not yet run.
    std::ifstream in(data / "road-tutorial-prefs.json");
    engine::json::Value prefs = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_EQ(SavedTutorial(prefs, 1),
              engine::json::Parse(R"({"type":1,"state":2,"lastRunningStep":0,"repeatedTime":1})"));
    EXPECT_EQ(SavedTutorial(prefs, 7).value("state", -1), 0);
    // The word on serving came with the player's first own serve; the story's opening ran at home.
    std::ifstream end(data / "road-prefs.json");
    engine::json::Value last = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(end), std::istreambuf_iterator<char>()));
    EXPECT_EQ(SavedTutorial(last, 16).value("state", -1), 2);
    EXPECT_EQ(SavedTutorial(last, 7).value("state", -1), 2);
    EXPECT_EQ(SavedTutorial(last, 3).value("state", -1), 2);  // the garden chest's lesson
}

}  // namespace
