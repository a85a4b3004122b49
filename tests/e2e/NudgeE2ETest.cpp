/*
 * Plays the game headless and checks when the hint hand appears, what it points at and what keeps
 * it away. A typical test enters the board, clears it with ClearSimpleItems, sets up level, gifts
 * or selection, restarts the idle timing with a tap or Reset, then lets game time run past the
 * seven-second delay and reads Shown and Target. Hints that do not come from idling are checked as
 * well: those asked for directly and those given when the board opens. The last test runs a script
 * through the real program and looks at the files it leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Storage/StorageUnlockView.h"
#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"

namespace {

// Tests that must set the level before the board opens wait for this button, the sign that the
// home screen is up.
constexpr const char* kPlay = "GameplayCanvas/HomePanel/PlayButton";
constexpr int kStackedRow = 3, kStackedColumn = 2;  // the watering can of the starting board

/// The shipped game, headless: the idle hint on the board, its timing, its
/// targets and its refusals.
class NudgeE2ETest : public GameRun {
protected:
    // Null when the board has no such cell, so a result used without a check relies on the
    // starting board's layout.
    static game::BaseItem* ItemAt(int row, int column) {
        game::Cell* cell = game::BoardManager::Instance()->GetSellByRowAndColumn(row, column);
        return cell == nullptr ? nullptr : cell->GetBaseItem();
    }
    // Takes the first free cell row by row, or null when there is none. Cell (1, 1) is passed over
    // because the tests tap it as their neutral empty spot.
    static game::Cell* EmptyCell() {  // in the open area
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                if (game::Cell* cell = game::BoardManager::Instance()->GetSellByRowAndColumn(row, column);
                    cell != nullptr && cell->IsEmpty() && !(row == 1 && column == 1))
                    return cell;
        return nullptr;
    }
    static game::NudgeHandler& Nudges() { return *game::NudgeHandler::Instance(); }
    static game::NudgeHand& Hand() { return *Nudges().nudgeHand.Get(); }
    static bool Shown() { return Nudges().HandShown(); }
    // The object the hand points at, compared by address. The tests read it once Shown holds.
    static engine::GameObject* Target() { return Hand().startPosition.Get(); }
    static game::CharacterDataHandler& Gifts() {
        return *game::DataManager::Instance()->GetDataHandler<game::CharacterDataHandler>();
    }
    static game::CharacterGiftView& GiftBox() {
        return *game::CoreUIManager::GetView<game::CharacterGiftView>();
    }
    /// Hidden, with the idle timing started again, as after a touch.
    void Reset() {
        Nudges().DeactivateNudge();
        // This 0.1 second already counts as idle time, so a wait of 7.2 after Reset makes 7.3 in
        // all, just past the seven seconds.
        harness->RunGameSeconds(0.1);
    }
};

TEST_F(NudgeE2ETest, AHintComesSevenSecondsAfterTheLastTouchAndEveryTouchHidesIt) {
    EnterBoard();
    ClearSimpleItems();
    // Guards the setup: an order still lacks an item, so there is a reason to hint at a source.
    ASSERT_FALSE(game::GameOrderHandler::Instance()->GetFirstNotReadyItem().empty());
    TapPath(CellPath(1, 1));  // an empty cell: the last touch
    // The two waits bracket the delay: nothing at 6.8 seconds, the hand at 6.8 + 0.4 = 7.2. The
    // 0.2 on either side leaves room for frame steps.
    harness->RunGameSeconds(6.8);
    EXPECT_FALSE(Shown());
    harness->RunGameSeconds(0.4);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Target(), &ItemAt(kStackedRow, kStackedColumn)->gameObject());  // the ready stacked source
    EXPECT_TRUE(harness->Screenshot(data / "nudge-source.png"));

    // The next attempt, 5 s on, is refused: the hint on show is not started over.
    harness->RunGameSeconds(5.2);
    // By now 7.2 + 5.2 = 12.4 seconds have passed, beyond the second attempt at 7 + 5 = 12.
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Hand().hand.Get()->color.a, 1.0f);

    // A finger held down hides it; the timing starts when it lifts.
    engine::Input::FeedPointer(7, 270.0f, 900.0f, true);
    harness->RunGameSeconds(0.1);
    EXPECT_FALSE(Shown());
    // Ten seconds would be enough for a hint if the time under a held finger counted as idle.
    harness->RunGameSeconds(10.0);
    EXPECT_FALSE(Shown());
    engine::Input::FeedPointer(7, 270.0f, 900.0f, false);
    // Measured afresh from the lift: the same 6.8 and 7.2 as after the first tap, so the long
    // press added nothing.
    harness->RunGameSeconds(6.8);
    EXPECT_FALSE(Shown());
    harness->RunGameSeconds(0.4);
    EXPECT_TRUE(Shown());
}

TEST_F(NudgeE2ETest, APopupOverTheBoardGivesNoHint) {
    EnterBoard();
    ClearSimpleItems();
    game::GameplayUIManager::Instance()->ShowView<game::EnergyPurchaseView>();
    harness->RunGameSeconds(1.0);
    // Confirms that the popup really is on the stack, so that the missing hint below can be put
    // down to it.
    ASSERT_EQ(game::StackHandler::Instance()->StackCount(), 2);
    Reset();
    // Long enough for the attempts at 7 and at 12 seconds, so both have to be refused.
    harness->RunGameSeconds(13.0);
    EXPECT_FALSE(Shown());
}

TEST_F(NudgeE2ETest, TheTargetFollowsTheLevelTheGiftsAndTheSelection) {
    EnterBoard();
    ClearSimpleItems();
    // The bubble gets an item that an order still lacks, which makes it a match worth hinting at.
    // The list must not be empty here.
    const std::string missing = game::GameOrderHandler::Instance()->GetUnreadyOrderItems().front();
    game::Cell* cell = EmptyCell();
    ASSERT_NE(cell, nullptr);
    game::BoardManager::Instance()->GenerateItemAtCell(missing, game::ItemType::Bubble, *cell);
    harness->RunGameSeconds(1.0);
    game::BaseItem* bubble = cell->GetBaseItem();
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->ItemType(), game::ItemType::Bubble);
    game::BaseItem* source = ItemAt(kStackedRow, kStackedColumn);

    struct Case {
        const char* name;
        int level;
        bool gift;
        const char* expected;  // "bubble", "gift", "source" or "" for none
    } cases[] = {
        {"bubbles first while low", 3, true, "bubble"},
        {"above the bubble level: the gift", 7, true, "gift"},
        {"above the bubble level, no gift: the source", 7, false, "source"},
        {"above every level: nothing", 9, true, ""},
    };
    // The cases share one running game, and gifts carry over from one to the next. The first case
    // has a gift too, which shows that the bubble ranks above it at level 3; the bubble stays on
    // the board throughout, so at levels 7 and 9 it is the level that rules it out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::DataManager::SetExperienceLevel(c.level);
        game::CharacterDataHandler* gifts =
            game::DataManager::Instance()->GetDataHandler<game::CharacterDataHandler>();
        // Adds a gift only when none is waiting: the second case uses the first one's, while the
        // fourth needs a new one because the third removed them.
        if (c.gift && !gifts->IsGiftAvailable())
            game::DataManager::Instance()->AddRewardValue("L1_Seed", 1, true);
        while (!c.gift && gifts->IsGiftAvailable())
            gifts->RemoveGiftReward();
        // Has to follow the changes of level and gifts: it takes away the previous case's hint, so
        // the next one is chosen under the new conditions.
        Reset();
        harness->RunGameSeconds(7.2);
        const std::string kind = c.expected;
        if (kind.empty()) {
            EXPECT_FALSE(Shown());
            continue;
        }
        ASSERT_TRUE(Shown());
        engine::GameObject* expected = kind == "bubble"   ? &bubble->gameObject()
                                       : kind == "source" ? &source->gameObject()
                                                          : &GiftBox().NudgeTarget().gameObject();
        EXPECT_EQ(Target(), expected);
    }

    // The matching bubble selected: the bubble is passed over for the source.
    game::DataManager::SetExperienceLevel(3);
    // At level 3 the table's first case gave the bubble. With the gifts gone and the bubble
    // selected, the source is what remains.
    while (Gifts().IsGiftAvailable())
        Gifts().RemoveGiftReward();
    TapPath(CellPath(cell->rowIndex, cell->columnIndex));
    Reset();
    harness->RunGameSeconds(7.2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Target(), &source->gameObject());
}

TEST_F(NudgeE2ETest, ASelectedRestingSourceGetsItsSkipButtonTapped) {
    EnterBoard();
    ClearSimpleItems();
    auto* source = dynamic_cast<game::SimpleSourceItem*>(ItemAt(kStackedRow, kStackedColumn));
    ASSERT_NE(source, nullptr);
    // Taps until the source has nothing more to give. The limit of 60 keeps a source that never
    // runs out from looping forever, and the assertion after the loop then fails.
    for (int tap = 0; tap < 60 && source->GetCanSpawn(); ++tap) {
        TapPath(CellPath(kStackedRow, kStackedColumn));
        harness->RunGameSeconds(0.2);
    }
    ASSERT_FALSE(source->GetCanSpawn());
    TapPath(CellPath(kStackedRow, kStackedColumn));  // selected again: its own bar
    harness->RunGameSeconds(7.5);
    ASSERT_TRUE(Shown());
    game::MiniInfoView* bar = game::CoreUIManager::GetView<game::MiniInfoView>();
    EXPECT_EQ(Target(), &bar->_skipButton.Get()->gameObject());
    EXPECT_TRUE(harness->Screenshot(data / "nudge-skip.png"));

    // No ready source to point at once nothing is selected: the only stacked one rests.
    TapPath(CellPath(1, 1));
    harness->RunGameSeconds(7.5);
    EXPECT_FALSE(Shown());
}

TEST_F(NudgeE2ETest, OneOffHintsRespectTheTutorialHandAndTheMasterSwitch) {
    EnterBoard();
    engine::GameObject& source = ItemAt(kStackedRow, kStackedColumn)->gameObject();
    engine::GameObject& tutorialHand =
        game::TutorialElementHandler::Instance()->tutorialHandAnimation.Get()->gameObject();
    tutorialHand.SetActive(true);
    Nudges().ActivateNudge(source, false, false);
    EXPECT_FALSE(Shown());
    // Put away again, or the next request would be refused for the same reason and tell nothing
    // about the switch.
    tutorialHand.SetActive(false);

    // The switch stops the idle watch but not direct requests: the same call that was refused
    // above now shows the hand.
    Nudges().canNudgeStart = false;
    Nudges().ActivateNudge(source, false, false);
    ASSERT_TRUE(Shown());
    TapPath(CellPath(1, 1));
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Shown());  // touches do not hide a hint while the idle watch is off
    Nudges().DeactivateNudge();
    EXPECT_FALSE(Shown());
    // Gives the board the preparation after which the first test gets its idle hint, so that its
    // absence here comes from the switch.
    ClearSimpleItems();
    harness->RunGameSeconds(13.0);
    EXPECT_FALSE(Shown());  // and no idle hints
}

TEST_F(NudgeE2ETest, TheNewSourceHintShowsOnceOnABoardEntryPastTheFirstLevel) {
    ASSERT_TRUE(RunUntil([this] { return Active(kPlay); }));
    game::DataManager::SetExperienceLevel(2);
    EnterBoard();
    // Checked as soon as the board is entered, with no idle wait: this hint belongs to the entry
    // itself.
    ASSERT_TRUE(Shown());
    EXPECT_NE(dynamic_cast<game::NewSimpleSourceItem*>(Target()->GetComponent<game::BaseItem>()), nullptr);
    // The stored flag stands for "once", as the test enters the board a single time.
    EXPECT_EQ(engine::Prefs::GetInt("NewSourceNudgeShown", 0), 1);
}

TEST_F(NudgeE2ETest, TheGiftBoxPointsAtItsFirstCardWhenTheBoardOpensPastLevelTwo) {
    ASSERT_TRUE(RunUntil([this] { return Active(kPlay); }));
    // Marks the new source's hint as already given; otherwise it could take the hand on this
    // entry, as in the test before.
    engine::Prefs::SetInt("NewSourceNudgeShown", 1);
    game::DataManager::SetExperienceLevel(3);
    game::DataManager::Instance()->AddRewardValue("L1_Seed", 1, true);
    EnterBoard();
    // The storage's unlock notice of level 3 stands over the board: the box waits until it is gone.
    ASSERT_TRUE(RunUntil([this] { return Active("GameplayCanvas/StorageUnlockView"); }, 3.0));
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Shown());
    game::GameplayUIManager::Instance()->HideView<game::StorageUnlockView>();
    // The wait starts when the notice is hidden and is shorter than the seven seconds of the idle
    // hint.
    ASSERT_TRUE(RunUntil([] { return Shown(); }, 4.0));
    EXPECT_EQ(Target(), &GiftBox().NudgeTarget().gameObject());
    EXPECT_TRUE(harness->Screenshot(data / "nudge-gift.png"));
    TapPath("CoreGameplay/Canvas/CharacterGiftView/Box");  // placed: the hint goes
    harness->RunGameSeconds(0.5);
    EXPECT_FALSE(Shown());
}

}  // namespace

namespace {

TEST(NudgeScriptTest, TheRealProgramHintsTheSourceThenTheSkipButton) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    ScriptRun run = RunScript("nudge.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"nudge-none-yet.png", "nudge-source.png", "nudge-touched.png", "nudge-skip.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        // A size check alone: it catches an empty or cut-off picture, not a wrong one.
        EXPECT_GT(fs::file_size(data / shot), 1000u);
    }
    // The hand is on the nudge layer's own camera, so the tree lists it with the scene.
    std::ifstream tree(data / "nudge-tree.json");
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration. A file that cannot be opened gives an empty text, and the search below then
    // fails.
    std::string text((std::istreambuf_iterator<char>(tree)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("NudgeHandler/NudgeHand/Hand"), std::string::npos);
}

}  // namespace
