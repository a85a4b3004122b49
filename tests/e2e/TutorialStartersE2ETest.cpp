/*
 * Drives a new player's game and scripted runs of the whole program through tutorials, checking
 * what the screen shows and what is saved. The fixture tests first play the opening tutorial,
 * except the one that rearranges its seeds, then cause a trigger such as a serve, an empty energy
 * store or a full board, and follow the dimmed screen, its light and its chat until the lesson
 * ends. The script tests run a command file against a data folder, in most cases with a later game
 * written into it first, then read the screenshots, preference dumps and object trees left behind.
 * In both halves a saved state of 2 stands for a finished tutorial and -1 for one without a
 * record. Helpers that wait must come before the taps that depend on them, since taps are sent by
 * path or position to whatever is on screen then.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItem.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kCards = "CoreGameplay/Canvas/GameOrdersView/Cards";
constexpr const char* kStage = "TutorialCanvas/TutorialStage/";
// The same cell is read as row 0, column 3 when a test needs the basket's object instead of its
// path.
constexpr const char* kBasket = "CoreGameplay/BoardParent/Board/Cell_0_3";
constexpr const char* kHome = "CoreGameplay/BoardCanvas/GameplayView/BackButton";
// The tests expect this button to read "Free" during a lesson, and compare gems before and after
// to show that the tap cost nothing.
constexpr const char* kFree = "CoreGameplay/Canvas/InfoBar/Skip";

/// A new player's game with its tutorials on: the opening tutorial played,
/// then each board tutorial started by what starts it in play, and finished
/// the way a player would.
class TutorialStartersE2ETest : public GameRun {
protected:
    TutorialStartersE2ETest() : GameRun(true, true) {}

    // The point is fixed, so it suits steps that a tap anywhere moves on. In steps that accept a
    // tap on their light alone it does nothing, which the new-item test relies on.
    void TapScreen() { harness->Tap({270.0f, 300.0f}); }
    bool StageShows(const std::string& part) { return Active(std::string(kStage) + part); }
    // The highlighters are children of this object, so the tests read it as the sign that a lesson
    // holds the screen, whether or not its light has arrived yet.
    bool Dimmed() { return StageShows("Background"); }
    // Joins the texts under the chat with a line break after each, so a test can search for a
    // phrase without knowing which label holds it. A missing chat gives an empty string, so a
    // search fails normally and the failure message prints nothing.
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
        // Both conditions are needed: later steps use the board singleton as well as the chat. The
        // pauses that follow give each step time to come up before the next input.
        ASSERT_TRUE(RunUntil(
            [&] { return game::BoardManager::Instance() != nullptr && StageShows("ChatView"); }, 20.0));
        harness->RunGameSeconds(1.0);
        TapScreen();
        harness->RunGameSeconds(2.5);
        // The raw string pieces join into one JSON command, here
        // {"op":"drag","from":"CoreGameplay/BoardParent/Board/Cell_0_1","to":"CoreGameplay/BoardParent/Board/Cell_0_0"}.
        // The closing quote of the last path sits in the final piece.
        ASSERT_TRUE(harness
                        ->Run({std::string(R"({"op":"drag","from":")") + kCells + "Cell_0_1" + R"(","to":")" +
                               kCells + "Cell_0_0" + R"("})"})
                        .ok);
        harness->RunGameSeconds(2.5);
        TapPath(kBasket);
        harness->RunGameSeconds(2.5);
        TapPath(kBasket);
        harness->RunGameSeconds(2.5);
        TapPath(std::string(kCards) + "/Order");
        harness->RunGameSeconds(3.0);
        TapScreen();
        harness->RunGameSeconds(2.0);
        // Callers start from a known point: the opening is saved as finished and no lesson covers
        // the screen, so a later dimming belongs to the lesson under test.
        ASSERT_EQ(State(game::TutorialType::CoreIntroduction), 2);
        ASSERT_FALSE(Dimmed());
    }
    /// The run's own record (saved only by the steps that save).
    bool Running(game::TutorialType type) {
        // Asks the live manager, so it can tell that a lesson has begun before anything about it
        // is saved. Use State for what a restart would find.
        return game::TutorialManager::Instance()->GetTutorialState(type) == game::TutorialState::Running;
    }
    /// The saved state of the tutorial, -1 when it has no record.
    int State(game::TutorialType type) {
        // The preference is a JSON array of records with a numeric type and state. Empty text
        // returns before the parse, and the first record of the wanted type decides the result.
        const std::string text = engine::Prefs::GetString("TUTORIAL_DATA_KEY", "");
        if (text.empty()) return -1;
        for (const engine::json::Value& record : engine::json::Parse(text))
            if (record.at("type") == static_cast<int>(type)) return record.at("state").get<int>();
        return -1;
    }
    /// A screenshot in the run's folder, and in $BLOOMVALE_SHOTS too when it names one (to look at).
    void Shot(const std::string& name) {
        // A failed screenshot is recorded without ending the test, because the checks on the game
        // still have value.
        EXPECT_TRUE(harness->Screenshot(data / name));
        // The named folder must already exist, since copy_file creates no directories and throws
        // on failure. Overwriting lets a second run replace the pictures of the first.
        if (const char* shots = std::getenv("BLOOMVALE_SHOTS"))
            std::filesystem::copy_file(data / name, std::filesystem::path(shots) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Play alone is not enough: the board's own Home button must also be gone, so a moment when
    // both screens are up does not count as home.
    bool HomeShown() { return Active("GameplayCanvas/HomePanel/PlayButton") && !Active(kHome); }
    /// Home by the board's Home button, and back by Play: the board is built again.
    void LeaveAndComeBack() {
        // A lesson or popup may still be closing when this is called, so the Home button is waited
        // for before it is tapped.
        ASSERT_TRUE(RunUntil([&] { return Active(kHome); }, 5.0));
        TapPath(kHome);
        ASSERT_TRUE(RunUntil([&] { return HomeShown(); }, 6.0));
        harness->RunGameSeconds(1.0);
        if (Active("GameplayCanvas/TaskView")) {  // the Home button opens the story's tasks
            TapPath("GameplayCanvas/TaskView/Panel/CloseButton");
            harness->RunGameSeconds(1.0);
        }
        TapPath("GameplayCanvas/HomePanel/PlayButton");
        // The board singleton is null at home, so a non-null one here belongs to the newly built
        // board. Cell and item pointers taken before this call belong to the old board and must be
        // looked up again.
        ASSERT_TRUE(RunUntil([&] { return game::BoardManager::Instance() != nullptr; }, 6.0));
        harness->RunGameSeconds(1.5);
    }
    /// The empty cells of the open part of the board, row by row.
    std::vector<game::Cell*> EmptyCells() {
        // Scans rows 0 to 5 and columns 0 to 6. A position without a cell is skipped, so the
        // result may be shorter than the grid suggests, or empty.
        std::vector<game::Cell*> cells;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                if (game::Cell* cell = game::BoardManager::Instance()->GetSellByRowAndColumn(row, column);
                    cell != nullptr && cell->IsEmpty())
                    cells.push_back(cell);
        return cells;
    }
    /// Two items of the id on empty cells, dragged one onto the other.
    void MergeTwo(const std::string& itemId) {
        // The list is taken once, before anything is placed, so its first two entries are the
        // cells that receive the items. With fewer than two empty cells the helper stops before
        // indexing past the end.
        std::vector<game::Cell*> cells = EmptyCells();
        ASSERT_GE(cells.size(), 2u);
        for (int i = 0; i < 2; ++i)
            game::BoardManager::Instance()->GenerateItemAtCellWithoutAnimation(itemId, *cells[i]);
        harness->RunGameSeconds(0.3);
        // A command that ran says nothing about whether the two items merged. The callers check
        // that through what the merge brings about, a bubble or a new item's lesson.
        ASSERT_TRUE(
            harness
                ->Run({std::string(R"({"op":"drag","from":")") + kCells + cells[0]->gameObject().name() +
                       R"(","to":")" + kCells + cells[1]->gameObject().name() + R"("})"})
                .ok);
    }
    /// The level's other two orders (the first with its word on serving) open order level 2.
    void ServeIntoOrderLevelTwo() {
        // Call this after PlayTheOpening, which has already served one order. Each pass retries
        // the serve for up to 10 seconds, because a served order's card may not be ready to tap at
        // once.
        for (int served = 0; served < 2; ++served) {
            ASSERT_TRUE(RunUntil([&] { return TapAServe(); }, 10.0));
            harness->RunGameSeconds(3.5);
            if (served == 0) {
                // The first serve after the opening starts the lesson on serving. Its chat is
                // tapped away here so that it does not stand over the second serve.
                ASSERT_TRUE(RunUntil([&] { return StageShows("ChatView"); }, 5.0));
                harness->RunGameSeconds(0.6);
                TapScreen();
                harness->RunGameSeconds(1.0);
            }
        }
        // The level changes some time after the last serve, so it is polled. The pause after it
        // lets the new level's cards arrive before a caller looks at the board.
        ASSERT_TRUE(RunUntil([] { return game::CoreLevelManager::Instance()->CurrentLevelNo() == 2; }, 10.0));
        harness->RunGameSeconds(2.0);
    }
    /// Marks the story's opening done, so that the home lets Play be tapped at once.
    void SkipTheStoryOpening() {
        // Sets the state in the live manager, so it takes effect for the next visit home without a
        // restart. Call it before LeaveAndComeBack.
        game::TutorialManager::Instance()->SetTutorialState(game::TutorialType::MetaIntroduction,
                                                            game::TutorialState::Completed);
    }
};

TEST_F(TutorialStartersE2ETest, TheFirstServeAfterTheOpeningShowsWhatServingBrings) {
    PlayTheOpening();
    ASSERT_TRUE(RunUntil([&] { return TapAServe(); }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return StageShows("ChatView"); }, 8.0));
    // A phrase of the text is matched, so the rest of the wording can change without breaking the
    // test. The full chat is printed on failure.
    EXPECT_NE(Chat().find("served order"), std::string::npos) << Chat();
    EXPECT_TRUE(StageShows("Background/UiHighlighter"));
    harness->RunGameSeconds(1.0);
    Shot("after-serve.png");
    // This lesson asks for no particular target: a tap anywhere ends it, and the checks below
    // expect the screen clear and the state saved one second later.
    TapScreen();
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(State(game::TutorialType::AfterOrderServe), 2);
}

TEST_F(TutorialStartersE2ETest, TheBasketsFirstRestOffersAFreeSkip) {
    PlayTheOpening();
    // The cast gives null when the cell holds another kind of item, or none, so the assertion
    // covers both before the basket's own methods are used.
    auto* basket = dynamic_cast<game::NewSimpleSourceItem*>(
        game::BoardManager::Instance()->GetSellByRowAndColumn(0, 3)->GetBaseItem());
    ASSERT_NE(basket, nullptr);
    const int gems = game::DataManager::Gem();
    // How many drops the basket gives before it rests is not assumed: tapping goes on until the
    // lesson dims the screen. The cap of 30 taps, about 9 game seconds of waiting, ends the loop
    // if the lesson does not come.
    for (int tap = 0; tap < 30 && !Dimmed(); ++tap) {
        TapPath(kBasket);
        harness->RunGameSeconds(0.3);
    }
    ASSERT_TRUE(Dimmed());
    // Ties the dimming to the rest itself. Without this check another lesson could have stopped
    // the loop above.
    ASSERT_FALSE(basket->GetCanSpawn());
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));
    // The offer must be the free skip alone; the ad button that could stand beside it has to be
    // hidden while the lesson runs.
    EXPECT_TRUE(Active("CoreGameplay/Canvas/InfoBar/Skip"));
    EXPECT_FALSE(Active("CoreGameplay/Canvas/InfoBar/Ad"));
    Shot("source-cooldown.png");
    TapPath("CoreGameplay/Canvas/InfoBar/Skip");
    harness->RunGameSeconds(1.5);
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(basket->GetCanSpawn());
    EXPECT_EQ(game::DataManager::Gem(), gems);  // free
    EXPECT_EQ(State(game::TutorialType::SourceCooldown), 2);
}

TEST_F(TutorialStartersE2ETest, TheFirstLackOfEnergyGivesFreeEnergy) {
    PlayTheOpening();
    // The energy is emptied after the opening, whose basket taps come first, so that the next tap
    // is the first one that lacks energy.
    game::DataManager::SetEnergy(0);
    TapPath(kBasket);  // selected already: a spawn it cannot pay for
    harness->RunGameSeconds(0.3);
    ASSERT_TRUE(Dimmed());
    harness->RunGameSeconds(2.0);
    ASSERT_TRUE(Active("GameplayCanvas/EnergyPurchaseView"));
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));
    Shot("free-energy.png");
    // During the lesson the popup's ad button hands out the gift, so the tap goes to the same path
    // that an ordinary ad offer uses.
    TapPath("GameplayCanvas/EnergyPurchaseView/Panel/AdOffer/AdButton");
    harness->RunGameSeconds(2.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_GE(game::DataManager::Energy(), 100);
    EXPECT_EQ(State(game::TutorialType::FreeEnergy), 2);
}

TEST_F(TutorialStartersE2ETest, TheOpeningMergeFollowsTheFoundSeedsAndGoesEitherWay) {
    // The chat is not tapped away yet. The merge step has not looked for its seeds at this point,
    // so they can still be moved.
    ASSERT_TRUE(
        RunUntil([&] { return game::BoardManager::Instance() != nullptr && StageShows("ChatView"); }, 20.0));
    game::BoardManager* board = game::BoardManager::Instance();
    // One seed left where it starts, the other moved down to another row before the merge is shown.
    game::Cell* first = board->GetSellByRowAndColumn(0, 0);
    game::Cell* moved = board->GetSellByRowAndColumn(0, 1);
    ASSERT_EQ(moved->GetBaseItem()->ItemId(), "L1_Seed");
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column) {
            // Clears the seeds from every cell but the first, the one at row 0, column 1 included,
            // so that the tutorial can find no pair other than the one laid out here.
            game::Cell* cell = board->GetSellByRowAndColumn(row, column);
            game::BaseItem* item = cell == nullptr ? nullptr : cell->GetBaseItem();
            if (cell == first || item == nullptr || item->ItemId() != "L1_Seed") continue;
            engine::DestroyImmediate(item->gameObject());
            // The reset follows the destruction at once, so the cell does not go on referring to
            // an item that no longer exists and counts as empty in the search below.
            cell->ResetCellData();
        }
    game::Cell* below = nullptr;
    // A find from position 0 that returns 0 is a prefix test, so this takes the first empty cell
    // whose name puts it in row 2. If that row is full the pointer stays null and the assertion
    // below stops the test.
    for (game::Cell* cell : EmptyCells())
        if (below == nullptr && cell->gameObject().name().rfind("Cell_2_", 0) == 0) below = cell;
    ASSERT_NE(below, nullptr);
    board->GenerateItemAtCellWithoutAnimation("L1_Seed", *below);
    harness->RunGameSeconds(1.0);
    TapScreen();
    harness->RunGameSeconds(2.5);
    const std::string seedA = std::string(kCells) + first->gameObject().name();
    const std::string seedB = std::string(kCells) + below->gameObject().name();
    // This lambda returns a value, and a fatal assertion may stand only in a function returning
    // void, so a path that cannot be located is recorded and the test goes on.
    auto centre = [&](const std::string& path) {
        engine::ScreenRect rect;
        std::string why;
        EXPECT_TRUE(harness->Locate(path, rect, why)) << why;
        return rect.Centre();
    };
    engine::ScreenRect light;
    std::string why;
    ASSERT_TRUE(harness->Locate(std::string(kStage) + "Background/BoardHighlighter", light, why)) << why;
    // The seeds lie in different rows, so a light laid out for the usual two neighbours in row 0
    // would miss one of these centres.
    EXPECT_TRUE(light.Contains(centre(seedA)));
    EXPECT_TRUE(light.Contains(centre(seedB)));
    // The pause belongs to the drag: the cells are read right after each call, once the item has
    // landed or gone back.
    auto drag = [&](const std::string& from, const std::string& to) {
        ASSERT_TRUE(harness->Run({R"({"op":"drag","from":")" + from + R"(","to":")" + to + R"("})"}).ok);
        harness->RunGameSeconds(1.5);
    };
    // Dropped outside the light, a seed goes back to its cell; the garden basket cannot be lifted.
    drag(seedA, std::string(kCells) + moved->gameObject().name());
    ASSERT_NE(first->GetBaseItem(), nullptr);
    EXPECT_EQ(first->GetBaseItem()->ItemId(), "L1_Seed");
    EXPECT_EQ(moved->GetBaseItem(), nullptr);
    // The target cell is still empty after the refused drop above, so an item found there now
    // could only be the basket.
    drag(kBasket, std::string(kCells) + moved->gameObject().name());
    EXPECT_EQ(moved->GetBaseItem(), nullptr);
    // The first found seed onto the second one merges.
    drag(seedA, seedB);
    // A merge empties the cell the drag began on and leaves a different item on the target. A seed
    // still on the target would mean that nothing merged.
    EXPECT_EQ(first->GetBaseItem(), nullptr);
    ASSERT_NE(below->GetBaseItem(), nullptr);
    EXPECT_NE(below->GetBaseItem()->ItemId(), "L1_Seed");
    EXPECT_TRUE(StageShows("Background/UiHighlighter"));  // on to the basket
}

TEST_F(TutorialStartersE2ETest, TheFreeEnergyButtonGivesOnlyTheGiftFromItsFirstFrame) {
    PlayTheOpening();
    game::DataManager::SetEnergy(0);
    TapPath(kBasket);
    // The whole path is waited for and tapped, so the first tap can land as soon as the button is
    // active, before the lesson's light is up.
    const std::string button = "GameplayCanvas/EnergyPurchaseView/Panel/AdOffer/AdButton";
    // As the popup opens, and again while the light still zooms in over the button.
    ASSERT_TRUE(RunUntil([&] { return Active(button); }, 3.0));
    TapPath(button);
    // A single frame is enough to see whether the tap started an ad, and it leaves the opening
    // moment of the popup otherwise untouched.
    harness->RunFrames(1);
    EXPECT_FALSE(Active("AdOverlayCanvas/SimulatedAd"));
    ASSERT_TRUE(RunUntil([&] { return StageShows("Background/UiHighlighter"); }, 4.0));
    // The second tap arrives while the lesson is still closing in on the button. It must neither
    // start an ad nor bring a second gift.
    TapPath(button);
    harness->RunGameSeconds(0.5);
    EXPECT_FALSE(Active("AdOverlayCanvas/SimulatedAd"));
    harness->RunGameSeconds(2.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(StageShows("ChatView"));
    // An exact value is needed here: from 0, one gift gives 100, while two taps paid twice would
    // give 200.
    EXPECT_EQ(game::DataManager::Energy(), 100);
    EXPECT_EQ(State(game::TutorialType::FreeEnergy), 2);
}

TEST_F(TutorialStartersE2ETest, AFreeEnergyLessonWhosePopupWentAwayEnds) {
    PlayTheOpening();
    game::DataManager::SetEnergy(0);
    TapPath(kBasket);
    ASSERT_TRUE(RunUntil([&] { return StageShows("Background/UiHighlighter"); }, 4.0));
    // The popup is hidden from code, so the lesson loses its target without the player having
    // tapped it. It has to notice this by itself and let go of the screen.
    game::GameplayUIManager::GetView<game::EnergyPurchaseView>()->HideView();  // as an ad's end hides it
    harness->RunGameSeconds(1.5);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(StageShows("ChatView"));
    TapPath(kBasket);  // the board takes taps again
    harness->RunGameSeconds(1.0);
    // No energy was given, so the basket still cannot pay and the popup opens again. That shows
    // the tap reached the board.
    EXPECT_TRUE(Active("GameplayCanvas/EnergyPurchaseView"));
}

TEST_F(TutorialStartersE2ETest, AFullBoardPastLevelTwoShowsTheStorage) {
    PlayTheOpening();
    // The level is raised before the board is filled, so the storage lesson is already allowed
    // when the basket finds no room.
    game::DataManager::SetExperienceLevel(3);
    game::BoardManager* board = game::BoardManager::Instance();
    // Emptiness is asked cell by cell as the pebbles go in, so items already on the board, the
    // basket among them, stay where they are.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            if (game::Cell* cell = board->GetSellByRowAndColumn(row, column);
                cell != nullptr && cell->IsEmpty())
                board->GenerateItemAtCellWithoutAnimation("L1_Pebble", *cell);
    harness->RunGameSeconds(0.5);
    TapPath(kBasket);  // no cell for the drop
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(Dimmed());
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));
    Shot("storage.png");
    // The lit storage button both ends the lesson and does its usual work, so the large storage
    // view is expected open afterwards.
    TapPath("CoreGameplay/Canvas/StorageMiniView");
    harness->RunGameSeconds(1.5);
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(Active("CoreGameplay/Canvas/StorageMainView"));
    EXPECT_EQ(State(game::TutorialType::Storage), 2);
}

TEST_F(TutorialStartersE2ETest, TheBlockerCardPointsThePlayerHome) {
    PlayTheOpening();
    // A fatal assertion inside a helper returns from the helper alone. This wrapper stops the test
    // too, so the checks below do not run on a game that never reached level 2.
    ASSERT_NO_FATAL_FAILURE(ServeIntoOrderLevelTwo());
    // Level 3 waits for experience level 2: once level 2's orders are all out, the next is the blocker card.
    ASSERT_EQ(game::DataManager::ExperienceLevel(), 1);
    // Some of the level's orders may be out already, so the number of requests needed is left
    // open. Four is the limit, and the loop ends as soon as the blocker card dims the screen.
    for (int more = 0; more < 4 && !Dimmed(); ++more) {
        game::GameOrderHandler::Instance()->TryGenerateOrder();
        harness->RunGameSeconds(1.5);
    }
    ASSERT_TRUE(Dimmed());
    EXPECT_TRUE(StageShows("Background/UiHighlighter"));
    Shot("meta-visit.png");
    // The lesson has two lights. The one on the card accepts a tap anywhere, while the second, on
    // the Home button, is left by tapping the button itself.
    TapScreen();
    harness->RunGameSeconds(1.0);
    ASSERT_TRUE(StageShows("Background/UiHighlighter"));  // now on the Home button
    EXPECT_NE(Chat().find("Tap Home"), std::string::npos) << Chat();
    Shot("meta-visit-home.png");
    TapPath(kHome);
    ASSERT_TRUE(RunUntil([&] { return HomeShown(); }, 6.0));
    // Going home must also take the board down, not just hide it, so the singleton is expected to
    // be null.
    EXPECT_EQ(game::BoardManager::Instance(), nullptr);
    EXPECT_EQ(State(game::TutorialType::MetaVisit), 2);
}

TEST_F(TutorialStartersE2ETest, TheChestsWaitForTheOpeningThenEachOpensOnceForFree) {
    PlayTheOpening();
    // Both chests stood on the board through the opening without a word.
    EXPECT_FALSE(Running(game::TutorialType::RewardChest));
    EXPECT_FALSE(Running(game::TutorialType::TimerSpecialItem));
    SkipTheStoryOpening();
    const int gems = game::DataManager::Gem();
    // The order matters: a return to the board starts one lesson, the reward chest's before the
    // timer chest's, so the list follows that sequence.
    struct Lesson {
        game::TutorialType type;
        const char* cell;
        const char* shot;
    } lessons[] = {{game::TutorialType::RewardChest, "Cell_4_5", "reward-chest"},
                   {game::TutorialType::TimerSpecialItem, "Cell_5_0", "timer-chest"}};
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.shot);
        // The second lesson needs a fresh entry to the board, as the first does. Finishing one
        // lesson does not start the next.
        LeaveAndComeBack();
        ASSERT_TRUE(Dimmed());
        ASSERT_TRUE(Running(lesson.type));
        EXPECT_TRUE(StageShows("Background/UiHighlighter"));
        Shot(std::string(lesson.shot) + ".png");
        TapPath(std::string(kCells) + lesson.cell);
        harness->RunGameSeconds(1.5);
        ASSERT_TRUE(Active(kFree));
        // Compares the first text found under the button, so the label itself must read "Free",
        // not merely stand on a button that happens to cost nothing.
        EXPECT_EQ(
            harness->world().FindByPath(std::string(kFree))->GetComponentInChildren<engine::Text>()->text(),
            "Free");
        EXPECT_FALSE(Active("CoreGameplay/Canvas/InfoBar/UnlockCost"));
        Shot(std::string(lesson.shot) + "-free.png");
        TapPath(kFree);
        harness->RunGameSeconds(1.5);
        EXPECT_FALSE(Dimmed());
        EXPECT_EQ(State(lesson.type), 2);
        // Row and column are digits 5 and 7 of the cell's name: "Cell_4_5" gives row 4 and column
        // 5. This holds while both are single digits. The board is asked anew because coming back
        // replaced it.
        game::BaseItem* chest = game::BoardManager::Instance()
                                    ->GetSellByRowAndColumn(lesson.cell[5] - '0', lesson.cell[7] - '0')
                                    ->GetBaseItem();
        ASSERT_NE(chest, nullptr);
        // The two chests are different classes with different signs of being open, so the cast
        // picks the question to ask. An item of neither class fails the test instead of passing
        // unchecked.
        if (auto* special = dynamic_cast<game::SpecialItem*>(chest)) {
            EXPECT_TRUE(special->IsTimerOver());
        } else if (auto* timed = dynamic_cast<game::TimerSpecialItem*>(chest)) {
            EXPECT_TRUE(timed->CanSpawn());
        } else {
            ADD_FAILURE() << "no chest on " << lesson.cell;
        }
        EXPECT_EQ(game::DataManager::Gem(), gems);  // free
    }
    LeaveAndComeBack();  // both told: the next board entry is quiet
    EXPECT_FALSE(Dimmed());
}

TEST_F(TutorialStartersE2ETest, AChestLessonWaitsUnderTheStorageNoticeAndStartsOnceItCloses) {
    PlayTheOpening();
    SkipTheStoryOpening();
    game::DataManager::SetExperienceLevel(3);
    LeaveAndComeBack();
    // At level 3 the storage notice comes up on entering the board, at the same time as the
    // chest's lesson would start.
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/StorageUnlockView"); }, 3.0));
    harness->RunGameSeconds(1.5);
    Shot("storage-notice-over-lesson.png");
    // The notice has been up for 1.5 seconds by now, longer than a lesson needs to start elsewhere
    // in these tests, so a lesson that ignored the notice would show here.
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Running(game::TutorialType::RewardChest));
    EXPECT_FALSE(game::NudgeHandler::Instance()->HandShown());
    TapPath("GameplayCanvas/StorageUnlockView/Panel/TapButton");
    // The lesson was put off, not dropped: closing the notice must start it without another visit
    // home.
    ASSERT_TRUE(RunUntil([&] { return Dimmed(); }, 3.0));
    EXPECT_TRUE(Running(game::TutorialType::RewardChest));
    EXPECT_FALSE(Active("GameplayCanvas/StorageUnlockView"));
}

TEST_F(TutorialStartersE2ETest, TheFirstBubblePopsForFree) {
    PlayTheOpening();
    game::DataManager::SetExperienceLevel(5);
    MergeTwo("L3_Bud");  // a level-4 flower: a bubble beside it
    ASSERT_TRUE(RunUntil([&] { return Dimmed(); }, 3.0));
    // The handler may have no list at all for a type, so null and empty are checked separately,
    // here and after the pop.
    const game::ItemHandler::ItemList* bubbles =
        game::ItemHandler::Instance()->GetItems(game::ItemType::Bubble);
    ASSERT_TRUE(bubbles != nullptr && !bubbles->empty());
    game::BaseItem* bubble = bubbles->front().Get();
    ASSERT_NE(bubble, nullptr);
    // The name is copied into a string now, since the bubble is gone by the end of the test. The
    // cell is read from the bubble because the game chooses where to put it.
    const std::string cell = bubble->MyCell()->gameObject().name();
    EXPECT_TRUE(Running(game::TutorialType::BubbleBlast)) << Chat();
    harness->RunGameSeconds(1.0);
    Shot("bubble.png");
    TapPath(std::string(kCells) + cell);
    harness->RunGameSeconds(1.5);  // the light takes taps once its zoom is over
    ASSERT_TRUE(Active(kFree));
    EXPECT_FALSE(Active("CoreGameplay/Canvas/InfoBar/BubbleClaim"));  // "Free" stands in its place
    Shot("bubble-free.png");
    // Read just before the free tap, so the later comparison covers the pop alone.
    const int gems = game::DataManager::Gem();
    TapPath(kFree);
    harness->RunGameSeconds(2.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(State(game::TutorialType::BubbleBlast), 2);
    // The list is fetched again, because the earlier pointer may not describe the items left after
    // the pop.
    bubbles = game::ItemHandler::Instance()->GetItems(game::ItemType::Bubble);
    EXPECT_TRUE(bubbles == nullptr || bubbles->empty());
    EXPECT_EQ(game::DataManager::Gem(), gems);
}

TEST_F(TutorialStartersE2ETest, ANewItemFromOrderLevelTwoShowsItsChainAndItsSource) {
    PlayTheOpening();
    ASSERT_NO_FATAL_FAILURE(ServeIntoOrderLevelTwo());
    // The serves bring lessons of their own. They must be over, or the chat awaited below could
    // belong to one of them.
    ASSERT_FALSE(Dimmed());
    // Daisies stand on the first board; the tulip they make is new.
    ASSERT_TRUE(game::DiscoveryHandler::Instance()->IsItemAlreadyDiscovered("L4_Daisy", "Flower"));
    // These are the conditions for the lesson: the merged item has to be unknown, while its two
    // ingredients are known and so cannot start the lesson when they are placed.
    ASSERT_FALSE(game::DiscoveryHandler::Instance()->IsItemAlreadyDiscovered("L5_Tulip", "Flower"));
    MergeTwo("L4_Daisy");
    ASSERT_TRUE(RunUntil([&] { return StageShows("ChatView"); }, 3.0));
    EXPECT_TRUE(Running(game::TutorialType::NewItemDiscovery)) << Chat();
    EXPECT_NE(Chat().find("Something new"), std::string::npos) << Chat();
    harness->RunGameSeconds(1.5);
    Shot("discovery-info.png");
    TapPath("CoreGameplay/Canvas/InfoBar/Info");
    // The chat was already showing for the first step, so its text is matched as well. Waiting for
    // the view alone could succeed before the lesson had moved on.
    ASSERT_TRUE(
        RunUntil([&] { return StageShows("ChatView") && Chat().find("source") != std::string::npos; }, 3.0));
    ASSERT_TRUE(Active("GameplayCanvas/ItemInfoView"));
    harness->RunGameSeconds(1.5);
    Shot("discovery-source.png");
    TapScreen();  // outside the light: nothing
    harness->RunGameSeconds(0.3);
    EXPECT_TRUE(Dimmed());
    engine::GameObject* light = harness->world().FindByPath(std::string(kStage) + "Background/UiHighlighter");
    ASSERT_NE(light, nullptr);
    // The light's centre is computed at the moment of the tap, because its place depends on where
    // the popup shows the source.
    harness->Tap(harness->Inspect(*light).rect->Centre());
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(State(game::TutorialType::NewItemDiscovery), 2);
    EXPECT_TRUE(Active("GameplayCanvas/ItemInfoView"));  // now on the source's chain
    Shot("discovery-done.png");
}
}  // namespace

namespace {

// Reads the whole file into one string before parsing. A file that cannot be opened gives the
// parser an empty string.
engine::json::Value ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// The counterpart of State for a dump written by a script. The dump keeps each preference as a
// string, so the tutorial records are JSON inside JSON and need a second parse. A missing key or
// record gives -1.
int SavedState(const std::filesystem::path& dump, int type) {
    const engine::json::Value prefs = ReadJson(dump);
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
    // The exit status is checked before the files, so a script that broke off reports its log
    // instead of a list of missing pictures.
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"lesson-after-serve.png", "lesson-source-rest.png", "lesson-source-ready.png"}) {
        SCOPED_TRACE(shot);
        // Existence is a fatal check because file_size throws on a missing file. The size limit
        // tells a real picture from an empty or cut-off one.
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 1000u);
    }
    EXPECT_EQ(SavedState(data / "lesson-prefs.json", static_cast<int>(game::TutorialType::AfterOrderServe)),
              2);
    EXPECT_EQ(SavedState(data / "lesson-prefs.json", static_cast<int>(game::TutorialType::SourceCooldown)),
              2);
}

/// A saved game past the opening, as the later scripts start from: the opening, the story's opening
/// and the garden chest told (the tea chest too when asked, the shop from level 5), the shipped starting
/// board with two buds on cells 6 and 7 and two roses on 12 and 13, the order level and its served orders,
/// and the storage's notice already shown.
/// What some later saves hold beyond the usual.
struct LaterGameExtras {
    // The defaults describe the usual save, so a caller names just what differs, as in {.energy =
    // 0}.
    int xpPoints = 0;
    int energy = -1;         // the wallet's starting energy when -1
    bool fullBoard = false;  // pebbles on every empty cell
};

// Writes the save the program will load, so it must run before RunScript on the same folder. The
// store is local and is gone by the time the function returns and the program starts.
void SeedLaterGame(const std::filesystem::path& folder, int xpLevel, int orderLevel,
                   const std::vector<std::string>& served, bool teaChestTold,
                   const LaterGameExtras& extras = {}) {
    namespace fs = std::filesystem;
    using engine::json::Value;
    // Starting from the shipped board keeps the test in step with the content. In this map a
    // cell's value is a string: the JSON text of its item, or empty for a free cell.
    std::ifstream in(fs::path(BLOOMVALE_SOURCE_CONTENT) / "Board/BoardTemplate.json");
    Value board = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()))["liveBuildData"];
    for (const char* cell : {"6", "7"})
        board[cell] = R"({"itemId":"L3_Bud","itemType":1})";
    for (const char* cell : {"12", "13"})
        board[cell] = R"({"itemId":"L6_Rose","itemType":1})";
    // Runs after the buds and roses are placed and touches empty cells alone, so those four stay.
    // The entries are changed in place through the reference.
    for (auto& [cell, item] : board.items())
        if (extras.fullBoard && item.get<std::string>().empty())
            item = R"({"itemId":"L1_Pebble","itemType":1})";
    // The saved board lists filled cells only, so the template's empty strings are dropped here
    // instead of being written as items.
    Value cells = Value::object();
    for (const auto& [cell, item] : board.items())
        if (!item.get<std::string>().empty()) cells[cell] = item;
    Value game = {
        {"COREGAME_BOARD_DATA_KEY", {{"BoardData", cells}}},
        {"COREGAME_LEVEL_DATA_KEY",
         {{"levelData",
           {{"levelNo", orderLevel}, {"servedOrderIdList", served}, {"readyOrderIdList", Value::array()}}}}}};
    Value told = Value::array();
    // A type left out gets no record and can still be taught. Level 4 with the tea chest told
    // writes 1, 7, 3 and 21, leaving the shop's lesson open; level 5 without the tea chest writes
    // 1, 7, 3 and 18.
    for (int type : {1, 7, 3, 21, 18}) {
        if (type == 21 && !teaChestTold) continue;
        if (type == 18 && xpLevel < 5) continue;  // the shop's lesson comes with level 5
        told.push_back({{"type", type}, {"state", 2}, {"lastRunningStep", 0}, {"repeatedTime", 1}});
    }
    Value currencies = {{"Coin", {{"value", 40}}},
                        {"Gem", {{"value", 30}}},
                        {"XP Level", {{"value", xpLevel}}},
                        {"XP Point", {{"value", extras.xpPoints}}}};
    // The currencies are dumped to text before they go into the wallet, and the wallet is dumped
    // again when stored. The loader expects a string at both levels, so a nested object would not
    // match.
    Value wallet = {{"Currency", engine::json::Dump(currencies)}};
    // SQLite creates a missing database file but not the directories above it, so the folder has
    // to exist before the store is opened.
    fs::create_directories(folder / "save");
    engine::SqlitePreferenceStore store(folder / "save" / "prefs.sqlite3");
    store.SetString("GamePlayDataManager", engine::json::Dump(game));
    store.SetString("TUTORIAL_DATA_KEY", engine::json::Dump(told));
    store.SetString("CurrencyDataManager", engine::json::Dump(wallet));
    StoreDailyRewardClaimedOn(store, "2024-05-01T08:00:00Z");  // the later scripts' date
    store.SetInt("STORAGE", 1);
    // Zero is a real request, an empty energy store, so the test is for a negative value and not
    // for zero.
    if (extras.energy >= 0) {
        // The energy is kept on the device, apart from the synced wallet.
        const Value energy = {
            {"EnergySystemEnergy", engine::json::Dump(Value{{"Energy", {{"value", extras.energy}}}})}};
        // The value lies three texts deep: PlayerNotSyncData holds CurrencyDataManager, which
        // holds EnergySystemEnergy. The free-energy test unwraps the same layers to read it back.
        store.SetString("PlayerNotSyncData",
                        engine::json::Dump(Value{{"CurrencyDataManager", engine::json::Dump(energy)}}));
        store.SetInt("HasParsedData", 1);  // no first-entry grant of energy
    }
}

// A missing picture ends this helper but not the calling test, so the saved states are still
// checked after it.
void ExpectShots(const std::filesystem::path& folder, const std::vector<const char*>& shots) {
    for (const char* shot : shots) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(std::filesystem::exists(folder / shot));
        EXPECT_GT(std::filesystem::file_size(folder / shot), 1000u);
    }
}

TEST(BoardLessonsScriptTest, TheRealProgramOpensTheTeaChestPopsTheFirstBubbleAndShowsANewItemsChain) {
    engine::TempFolder data;
    // The tea chest is left out of the told lessons so that the script can play its lesson. Level
    // 5 marks the shop's as told, so that one does not come in between.
    SeedLaterGame(data.Path(), 5, 2, {}, false);
    ScriptRun run = RunScript("board-lessons-later.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots(data.Path(), {"later-timer-chest.png", "later-timer-chest-free.png", "later-bubble.png",
                              "later-bubble-free.png", "later-bubble-popped.png", "later-discovery.png",
                              "later-discovery-source.png", "later-discovery-chain.png"});
    for (game::TutorialType type : {game::TutorialType::TimerSpecialItem, game::TutorialType::BubbleBlast,
                                    game::TutorialType::NewItemDiscovery})
        EXPECT_EQ(SavedState(data / "later-prefs.json", static_cast<int>(type)), 2)
            << game::TutorialTypeName(type);
}

TEST(BoardLessonsScriptTest, TheRealProgramsBlockerLessonTakesThePlayerHome) {
    engine::TempFolder data;
    // Experience level 1 with three orders of level 2 served sets up the state in which the next
    // card is the blocker.
    SeedLaterGame(data.Path(), 1, 2, {"L2_O1", "L2_O2", "L2_O3"}, true);
    ScriptRun run = RunScript("meta-visit.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots(data.Path(), {"visit-blocker.png", "visit-home-light.png", "visit-home.png"});
    EXPECT_EQ(SavedState(data / "visit-prefs.json", static_cast<int>(game::TutorialType::MetaVisit)), 2);
    // Home, and no board left behind: the tree holds the home's Play button and no board screen.
    std::ifstream in(data / "visit-tree.json");
    const engine::json::Value tree = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    bool play = false, board = false;
    for (const engine::json::Value& object : tree["objects"]) {
        const std::string path = object["path"].get<std::string>();
        // One match anywhere in the tree is enough, and an object without an active flag counts as
        // inactive.
        play = play || (path == "GameplayCanvas/HomePanel/PlayButton" && object.value("active", false));
        // Activity is not asked here: even a hidden cell would mean that the board had not been
        // taken down.
        board = board || path.rfind("CoreGameplay/BoardParent/Board/", 0) == 0;
    }
    EXPECT_TRUE(play);
    EXPECT_FALSE(board);
}

/// The objects of a tree dump by path.
std::map<std::string, engine::json::Value> TreeDump(const std::filesystem::path& file) {
    // Objects that share a path fall on one key, and the last one in the dump is kept.
    const engine::json::Value tree = ReadJson(file);
    std::map<std::string, engine::json::Value> objects;
    for (const engine::json::Value& object : tree["objects"])
        objects[object["path"].get<std::string>()] = object;
    return objects;
}

// A path that is absent counts as inactive, so an expectation of false holds both for a hidden
// object and for one that was never built.
bool ActiveIn(const std::map<std::string, engine::json::Value>& tree, const std::string& path) {
    auto found = tree.find(path);
    return found != tree.end() && found->second.value("active", false);
}

TEST(ShopLessonScriptTest, LevelFiveOpensTheShopButtonWhoseLessonWaitsForThePopupThenGivesTheFreeGift) {
    engine::TempFolder data;
    // Starting at level 4 also leaves the shop's lesson out of the told ones, which it would be
    // part of from level 5.
    SeedLaterGame(data.Path(), 4, 1, {}, true, {.xpPoints = 90});  // 90 points: level 4 is complete
    ScriptRun run = RunScript("shop-lesson.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots(data.Path(), {"shop-lesson-home.png", "shop-lesson-level-up.png", "shop-lesson-button.png",
                              "shop-lesson-free.png", "shop-lesson-done.png", "shop-lesson-again.png"});
    const std::string shop = "GameplayCanvas/HomePanel/ShopButton";
    // The same object that the fixture's Dimmed looks at, read here from the dumps. The dumps are
    // snapshots of one run, taken at successive moments.
    const std::string dim = std::string(kStage) + "Background";
    const auto before = TreeDump(data / "shop-lesson-start-tree.json");
    EXPECT_FALSE(ActiveIn(before, shop));
    // The level-up opened the gate while its popup shows; the lesson waits for the popup to go.
    const auto levelUp = TreeDump(data / "shop-lesson-level-tree.json");
    EXPECT_TRUE(ActiveIn(levelUp, shop));
    EXPECT_TRUE(ActiveIn(levelUp, "GameplayCanvas/XpLevelCompleteView"));
    EXPECT_FALSE(ActiveIn(levelUp, dim));
    // Then the Shop button's light; its tap opened the shop on the free gift, with no way out but it.
    const auto lit = TreeDump(data / "shop-lesson-button-tree.json");
    EXPECT_TRUE(ActiveIn(lit, dim));
    EXPECT_TRUE(ActiveIn(lit, std::string(kStage) + "ChatView"));
    const auto free = TreeDump(data / "shop-lesson-tree.json");
    EXPECT_TRUE(ActiveIn(free, "GameplayCanvas/ShopView"));
    EXPECT_TRUE(ActiveIn(free, dim));
    // The close button is hidden while the gift waits, so the player cannot leave the lesson half
    // done. The next dump must show it again.
    EXPECT_FALSE(ActiveIn(free, "GameplayCanvas/ShopView/Panel/CloseButton"));
    // Taken: the shop stays open with its close button back, the gift sold out, the lesson done.
    const auto done = TreeDump(data / "shop-lesson-done-tree.json");
    EXPECT_TRUE(ActiveIn(done, "GameplayCanvas/ShopView"));
    EXPECT_TRUE(ActiveIn(done, "GameplayCanvas/ShopView/Panel/CloseButton"));
    EXPECT_FALSE(ActiveIn(done, dim));
    EXPECT_EQ(SavedState(data / "shop-lesson-prefs.json", static_cast<int>(game::TutorialType::ShopFreeItem)),
              2);
    const engine::json::Value prefs = ReadJson(data / "shop-lesson-prefs.json");
    ASSERT_TRUE(prefs.contains("DailyDeals"));
    // The deals are stored as text and matched as text, so this depends on the order of the two
    // fields and on there being no spaces between them.
    EXPECT_NE(prefs["DailyDeals"].get<std::string>().find(R"({"dealId":"gift_coins","availableStock":0})"),
              std::string::npos);
    const auto again = TreeDump(data / "shop-lesson-again-tree.json");
    EXPECT_TRUE(ActiveIn(again, "GameplayCanvas/ShopView/Panel/CloseButton"));
    // With the gift taken, the shop must show as it ordinarily does, without the lesson dimming it
    // a second time.
    EXPECT_FALSE(ActiveIn(again, dim));
}

TEST(BoardLessonsScriptTest, TheRealProgramsFullBoardShowsTheStorageAndNoEnergyGivesFreeEnergy) {
    {
        // The storage run has its own block and folder, so its save and pictures cannot mix with
        // those of the energy run below.
        engine::TempFolder data;
        // Level 3 matches the level the in-process storage test sets, and the full board leaves
        // the basket no cell for a drop.
        SeedLaterGame(data.Path(), 3, 1, {}, true, {.fullBoard = true});
        ScriptRun run = RunScript("storage-lesson.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
        ASSERT_EQ(run.status, 0) << run.log;
        ExpectShots(data.Path(), {"storage-lesson.png", "storage-lesson-open.png"});
        EXPECT_TRUE(
            ActiveIn(TreeDump(data / "storage-lesson-tree.json"), "CoreGameplay/Canvas/StorageMainView"));
        EXPECT_EQ(
            SavedState(data / "storage-lesson-prefs.json", static_cast<int>(game::TutorialType::Storage)), 2);
    }
    engine::TempFolder data;
    // The save must say 0 outright; with the default of -1 the program would begin with its usual
    // energy and the lesson would have no cause.
    SeedLaterGame(data.Path(), 1, 1, {}, true, {.energy = 0});
    ScriptRun run = RunScript("free-energy-lesson.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots(data.Path(), {"free-energy-lesson.png", "free-energy-lesson-filled.png"});
    EXPECT_FALSE(
        ActiveIn(TreeDump(data / "free-energy-lesson-tree.json"), std::string(kStage) + "Background"));
    EXPECT_EQ(
        SavedState(data / "free-energy-lesson-prefs.json", static_cast<int>(game::TutorialType::FreeEnergy)),
        2);
    // One grant of 100, not one per hand-over of the free action.
    const engine::json::Value prefs = ReadJson(data / "free-energy-lesson-prefs.json");
    // Each layer is a string that has to be parsed before the next key can be read, in the reverse
    // of the order in which SeedLaterGame wrapped them.
    const engine::json::Value device = engine::json::Parse(
        engine::json::Parse(prefs["PlayerNotSyncData"].get<std::string>())["CurrencyDataManager"]
            .get<std::string>());
    // The run began at 0, so exactly 100 shows that the gift was paid once.
    EXPECT_EQ(engine::json::Parse(device["EnergySystemEnergy"].get<std::string>())["Energy"]["value"], 100);
}

}  // namespace
