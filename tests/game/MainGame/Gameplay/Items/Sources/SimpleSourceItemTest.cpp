/*
 * Covers the source whose units refill while it is in use and which rests once a stack is empty.
 * Tests reach a state either by tapping or by entering a board with a record from Saved(), whose
 * moments lie a chosen number of seconds in the past. Refill and rest are both worked out from
 * those moments, so play, time away and reloads must all agree.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/StackedSourceSession.h"

namespace game {
namespace {

constexpr int kRow = Cell::kRowFactor;

class SimpleSourceItemTest : public ::testing::Test {
protected:
    // A 5 x 5 board, the pot at the top left.
    void Enter(std::map<int, std::string> items = {{0, testing::Record("L1_Pot", 2)}}) {
        s.EnterWith({5, 5, 5, 5, 5}, items);
    }
    // Splits a cell id into row and column; the cell must hold a source of this kind, as the cast
    // is not checked.
    SimpleSourceItem& Pot(int cell = 0) {
        return *dynamic_cast<SimpleSourceItem*>(s.ItemAt(cell / kRow, cell % kRow));
    }
    int Energy() { return s.session->wallet->GetRewardValue("Energy"); }
    int Gems() { return s.session->wallet->GetRewardValue("Gem"); }
    // Counts by subtraction: 25 cells less those with an empty id, so the pot itself is included.
    int Items() { return 25 - s.Count(5, 5, ""); }
    /// A saved pot: stack `stack`, `units` left, its moments `refillAgo` and `restAgo` seconds back.
    std::string Saved(int stack, int units, bool canSpawn, double refillAgo, double restAgo) {
        SimpleSourcePlayerData record;
        // Moments are set relative to the session's current clock, so the record must be built
        // before that clock moves on.
        record.itemId = "L1_Pot";
        record.itemType = ItemType::Source;
        record.stackIndex = stack;
        record.stacksLimit = {10, 10};
        record.remainingSpawnItemCount = units;
        record.canSpawn = canSpawn;
        record.lastItemSpawnTime = testing::StackedSourceSession::Now() - refillAgo;
        record.lastCooldownStartTime = testing::StackedSourceSession::Now() - restAgo;
        return engine::json::Write(record);
    }

    testing::StackedSourceSession s;
};

TEST_F(SimpleSourceItemTest, TenUnitsGiveTenTapsAndTheTenthStartsTheNextStacksRest) {
    Enter();
    for (int tap = 0; tap < 9; ++tap)
        Pot().OnPointerSecondClick();
    EXPECT_TRUE(Pot().GetCanSpawn());
    Pot().OnPointerSecondClick();
    EXPECT_FALSE(Pot().GetCanSpawn());
    // Stacks count from 1 here, so 2 is the second and last of the two.
    EXPECT_EQ(Pot().PlayerData().stackIndex, 2);
    EXPECT_EQ(Pot().CooldownSeconds(), 120.0f);  // the rest of the stack it moved on to
    // The pot and its ten drops.
    EXPECT_EQ(Items(), 11);
    EXPECT_EQ(s.Count(5, 5, "L1_Flower") + s.Count(5, 5, "L1_Tool"), 10);
    EXPECT_EQ(Energy(), testing::kEnergy - 10);

    engine::LogCapture log;
    Pot().OnPointerSecondClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] Recharging"));
    EXPECT_EQ(Items(), 11);
    EXPECT_EQ(Energy(), testing::kEnergy - 10);

    s.Pass(120);
    EXPECT_TRUE(Pot().GetCanSpawn());
    EXPECT_EQ(Pot().Units(), 10);
    EXPECT_FALSE(Pot().IsClockShown());

    // Past the last stack it stays there, and the return to stack 1 is dated once.
    for (int tap = 0; tap < 10; ++tap)
        Pot().OnPointerSecondClick();
    EXPECT_EQ(Pot().PlayerData().stackIndex, 2);
    EXPECT_TRUE(Pot().PlayerData().isLastStackFirstCooldown);
}

TEST_F(SimpleSourceItemTest, TappedOnceEverySixSecondsItNeverEmpties) {
    Enter();
    // Fifteen taps are more than the ten units of a stack, so the pot stays open only if units
    // return between taps.
    for (int tap = 0; tap < 15; ++tap) {
        Pot().OnPointerSecondClick();
        ASSERT_TRUE(Pot().GetCanSpawn()) << "tap " << tap;
        s.Pass(6);
    }
    EXPECT_EQ(Pot().Units(), 10);
    EXPECT_FALSE(Pot().IsRefillRunning());
}

TEST_F(SimpleSourceItemTest, TimeAwayGivesUnitsBack) {
    struct Case {
        int away, units;
    } cases[] = {{5, 3}, {10, 4}, {11, 5}, {300, 10}};
    // From 3 units, one comes back per 5 s, but only once the mark is passed: 5 s gives none, 10 s
    // gives one, 11 s gives two. A long absence stops at the limit of 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Enter({{0, Saved(1, 3, true, c.away, 0)}});
        EXPECT_EQ(Pot().Units(), c.units);
    }
}

TEST_F(SimpleSourceItemTest, AReloadedRestRunsOnFromItsSavedStart) {
    // 30 s of the 120 s rest are served, leaving 90. The refill moment is just 1 s back, too
    // recent to give a unit.
    Enter({{0, Saved(2, 2, false, 1, 30)}});
    EXPECT_FALSE(Pot().GetCanSpawn());
    EXPECT_EQ(Pot().RemainingSeconds(), 90.0f);
    EXPECT_TRUE(Pot().IsCooldownRunning());
    EXPECT_TRUE(Pot().IsClockShown());
    s.Pass(90);
    EXPECT_TRUE(Pot().GetCanSpawn());

    Enter({{0, Saved(2, 2, false, 1, 130)}});  // over while the game was closed
    EXPECT_TRUE(Pot().GetCanSpawn());
    // The end of a rest fills the stack whole, whatever the record had left (2 here).
    EXPECT_EQ(Pot().Units(), 10);
}

TEST_F(SimpleSourceItemTest, SkipPaysTheFixedPriceAndAnAdCutsHalfTheRest) {
    Enter();
    for (int tap = 0; tap < 10; ++tap)
        Pot().OnPointerSecondClick();
    Pot().AdCompleted();
    EXPECT_EQ(Pot().RemainingSeconds(), 60.0f);  // half of 120
    Pot().OnSkipButtonClick();
    // Still 5 gems with half the rest gone: this price does not fall with time.
    EXPECT_EQ(Gems(), testing::kGems - 5);
    EXPECT_TRUE(Pot().GetCanSpawn());
    EXPECT_EQ(Pot().Units(), 10);
    EXPECT_FALSE(Pot().IsCooldownRunning());
    Pot().OnPointerSecondClick();
    // Longer than the 60 s left at the skip, so a countdown still alive would have fired by now;
    // it is also enough to refill the one unit just tapped.
    s.Pass(61);  // the skipped rest does not end a second time and take the units
    EXPECT_TRUE(Pot().GetCanSpawn());
    EXPECT_EQ(Pot().Units(), 10);
}

TEST_F(SimpleSourceItemTest, SellingOrDeletingFromTheBarAndUndoBringTheSourceBackWithItsRecord) {
    struct Case {
        const char* id;
        bool deletable;
    } cases[] = {{"L1_Pot", false}, {"L1_Bin", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A second one on the board: a last-level source is offered for sale only then.
        Enter({{0, testing::Record(c.id, 2)}, {4, testing::Record(c.id, 2)}});
        for (int tap = 0; tap < 3; ++tap)
            Pot().OnPointerSecondClick();
        // Read after the taps and before the sale, as the balance the undo has to restore.
        const int coins = s.Coins();
        s.frame().SetSelectedFrame(&Pot());
        ASSERT_EQ(s.bar().DeleteShown(), c.deletable);
        ASSERT_EQ(s.bar().SellShown(), !c.deletable);
        if (c.deletable) {
            s.bar().PressDelete();
        } else {
            s.bar().PressSell();
            EXPECT_EQ(s.Coins(), coins + 12);
        }
        EXPECT_EQ(s.ItemAt(0, 0), nullptr);
        ASSERT_TRUE(s.bar().UndoShown());
        s.bar().PressUndo();
        ASSERT_NE(s.ItemAt(0, 0), nullptr);
        EXPECT_EQ(Pot().ItemId(), c.id);
        // Ten units less the three taps: the undo restores the used record, not a fresh source.
        EXPECT_EQ(Pot().Units(), 7);
        EXPECT_EQ(s.Coins(), coins);
        // A second undo has no record left and changes nothing.
        const std::vector<std::string> before = s.Ids(5, 5);
        // Both kinds of undo are tried, since either could still hold a record, whichever button
        // was pressed.
        s.board().UndoSoldItem();
        s.board().UndoDeleteItem();
        EXPECT_EQ(s.Ids(5, 5), before);
    }
}

}  // namespace
}  // namespace game
