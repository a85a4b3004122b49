/*
 * Tests the energy handler's refill over time, its remote settings and its daily reset. At start
 * the handler turns the time since the saved interval start into whole units, then counts down the
 * rest and writes the start back to preferences. Two kinds of time are involved: Advance runs
 * engine frames and drives the countdown, while MoveClock shifts the device clock that catch-up
 * reads. The wallet owns the energy amount, and the handler's CurrentEnergy must mirror it after
 * refills, spends and resumes.
 */
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Systems/Energy/EnergySession.h"

namespace game {
namespace {

using testing::kNow;

class GameEnergyHandlerTest : public ::testing::Test {
protected:
    GameEnergyHandlerTest() : session(std::make_unique<testing::EnergySession>()) {}
    // Destroying the old session first also matters because its destructor clears the global
    // preferences and clock; run later, it would remove those the new session had just installed.
    // The new session brings its own empty store, so no saved key carries over.
    void Restart() {
        session.reset();  // one engine world at a time
        session = std::make_unique<testing::EnergySession>();
    }
    void Advance(double seconds) { session->wallet->engine.Advance(seconds); }
    // Returns -1 when the key is absent, the same value that tells Start to save no interval
    // start.
    static int SavedStart() { return engine::Prefs::GetInt("EnergySystemSessionStartTime", -1); }

    std::unique_ptr<testing::EnergySession> session;
};

// In the worked example 1370 - 1000 = 370 s have passed: three units of 120 s, with 10 s of the
// fourth used and 110 s left. The saved start becomes 1360. After 700 s five units reach the
// maximum of 100 and the remaining 100 s are dropped. For INT_MIN the elapsed time exceeds the int
// range, so the subtraction needs a wider type.
TEST_F(GameEnergyHandlerTest, CatchUpRefillsWholeUnitsUpToTheMaximumAndStartsTheCountdown) {
    struct Case {
        const char* name;
        int energy, savedStart;   // savedStart -1: first start, no key
        int expected, countdown;  // countdown 0: none runs
        const char* timerText;
    } cases[] = {
        {"worked example", 95, 1000, 98, 110, "01m : 50s"},
        {"away 700 s", 95, kNow - 700, 100, 0, ""},
        {"first start", 95, -1, 95, 120, "02m : 00s"},
        {"above the maximum is kept", 105, 0, 105, 0, ""},
        {"a start as far back as a saved int goes", 95, INT_MIN, 100, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GameEnergyHandler& energy = session->Start(c.energy, c.savedStart);
        EXPECT_EQ(session->Energy(), c.expected);
        EXPECT_EQ(energy.CurrentEnergy(), c.expected);
        EXPECT_EQ(energy.IsRefillRunning(), c.countdown > 0);
        EXPECT_EQ(session->bar->IsTimerActive(), c.countdown > 0);
        if (c.countdown > 0) {
            EXPECT_EQ(energy.RemainingSeconds(), c.countdown);
            EXPECT_EQ(session->timerText->text(), c.timerText);
            // The running interval began refillTime - countdown seconds ago.
            EXPECT_EQ(SavedStart(), kNow + c.countdown - 120);
        }
    }
}

// A start in the future makes the elapsed time negative. Dividing it as it stands would take
// energy away: -500 / 120 gives -4 units, so 36 instead of 40. The three offsets cover less than
// one interval, several intervals and a very large jump.
TEST_F(GameEnergyHandlerTest, AClockThatWentBackRestartsTheIntervalAndKeepsTheMirrorOnTheWallet) {
    for (int future : {30, 500, 100000}) {
        SCOPED_TRACE(future);
        Restart();
        // Must exist before Start, because the warning is logged while the handler starts.
        engine::LogCapture log;
        GameEnergyHandler& energy = session->Start(40, kNow + future);
        EXPECT_EQ(session->Energy(), 40);
        EXPECT_EQ(energy.CurrentEnergy(), 40);
        EXPECT_TRUE(energy.HaveEnoughEnergy());
        EXPECT_EQ(SavedStart(), kNow);
        EXPECT_EQ(energy.RemainingSeconds(), 120);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "in the future"));

        session->SetWallet("Energy", 39);  // a source's spend: the mirror follows
        EXPECT_EQ(energy.CurrentEnergy(), 39);
    }
}

TEST_F(GameEnergyHandlerTest, RefillsOneUnitPerIntervalAndStopsAtTheMaximum) {
    GameEnergyHandler& energy = session->Start(98, kNow - 10);
    EXPECT_EQ(energy.RemainingSeconds(), 110);
    // The first refill is due at 110 s, so the checks at 109.5 s and 110.5 s sit half a second
    // either side of it.
    Advance(109.5);
    EXPECT_EQ(session->Energy(), 98);
    Advance(1.0);
    EXPECT_EQ(session->Energy(), 99);
    EXPECT_EQ(energy.RemainingSeconds(), 120);
    EXPECT_EQ(session->amountText->text(), "99");  // the refill shows on the bar
    Advance(120.5);
    EXPECT_EQ(session->Energy(), 100);
    EXPECT_FALSE(energy.IsRefillRunning());
    EXPECT_FALSE(session->bar->IsTimerActive());
    // Time enough for two more units, had the countdown gone on past the maximum.
    Advance(300);
    EXPECT_EQ(session->Energy(), 100);
}

// Frames rarely end exactly on a refill, so an interval that restarted from the frame would lose a
// little time at each one. After ten refills that error must still be under one frame. The device
// clock stands still here, so the saved start moves by adding 10 x 120 s and not by reading the
// clock.
TEST_F(GameEnergyHandlerTest, TenRefillsTakeTenRefillTimesAndTheSavedStartMovesByWholeRefills) {
    session->Start(80, kNow);  // a fresh interval
    Advance(1200 - 0.5);
    EXPECT_EQ(session->Energy(), 89);
    Advance(0.5 + 1.0 / 60.0);  // within one frame of 1,200 s
    EXPECT_EQ(session->Energy(), 90);
    EXPECT_EQ(SavedStart(), kNow + 1200);  // a restart counts on from there
}

// What counts is the amount after the spend: 105 to 101 is still above the maximum of 100 and
// starts nothing. The interval must be a fresh one; counting on from the saved start of 0 would
// leave 70 s, as 1370 s is eleven intervals and 50 s.
TEST_F(GameEnergyHandlerTest, ASpendBelowTheMaximumStartsAFullInterval) {
    struct Case {
        int from, to;
        bool starts;
    } cases[] = {{105, 99, true}, {105, 101, false}, {100, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Restart();
        GameEnergyHandler& energy = session->Start(c.from, 0);
        ASSERT_FALSE(energy.IsRefillRunning());
        session->SetWallet("Energy", c.to);
        EXPECT_EQ(energy.CurrentEnergy(), c.to);
        EXPECT_EQ(energy.IsRefillRunning(), c.starts);
        if (c.starts) {
            EXPECT_EQ(energy.RemainingSeconds(), 120);
        }
        EXPECT_EQ(energy.EnergyConsumedInSession(), c.from - c.to);
    }
}

TEST_F(GameEnergyHandlerTest, AfterAResumeTheCountdownIsTheRestOfTheIntervalThatRanBefore) {
    GameEnergyHandler& energy = session->Start(50, kNow);  // 120 s to go
    Advance(20.5);
    // Losing focus stops the countdown, so the time away is made up from the saved start when
    // focus returns. The clock therefore has to move between the two focus calls.
    session->wallet->engine.world().SendApplicationFocus(false);
    EXPECT_FALSE(energy.IsRefillRunning());
    session->MoveClock(20 + 250);  // the game clock saw the 20 s played and 250 s away
    session->wallet->engine.world().SendApplicationFocus(true);
    // 270 s since the interval began: two units, 90 s left of the third.
    EXPECT_EQ(session->Energy(), 52);
    EXPECT_EQ(energy.CurrentEnergy(), 52);
    EXPECT_EQ(energy.RemainingSeconds(), 90);
    session->SetWallet("Energy", 51);  // listening again
    EXPECT_EQ(energy.CurrentEnergy(), 51);
}

TEST_F(GameEnergyHandlerTest, RemoteValuesThatCannotBePlayedAreRefusedFieldByField) {
    GameEnergyHandler& energy = session->Start(50, kNow);
    // A copy, so that it keeps the original values while the handler's own settings change below.
    EnergyDataSO content = energy.energyDataSO;

    // The two lists are left unset, so all four fields are expected to be refused and named in a
    // warning.
    EnergyDataSO broken;
    broken.refillTime = 0;
    broken.maxEnergyCount = -1;
    engine::LogCapture log;
    EXPECT_FALSE(energy.ApplyRemoteSettings(broken));
    EXPECT_EQ(energy.energyDataSO.refillTime, content.refillTime);
    EXPECT_EQ(energy.energyDataSO.maxEnergyCount, content.maxEnergyCount);
    EXPECT_EQ(energy.energyDataSO.adsEnergyDatas, content.adsEnergyDatas);
    EXPECT_EQ(energy.energyDataSO.gemEnergyDatas, content.gemEnergyDatas);
    for (const char* field : {"refillTime", "maxEnergyCount", "adsEnergyDatas", "gemEnergyDatas"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, field)) << field;

    EnergyDataSO partly = broken;
    partly.refillTime = 300;
    partly.gemEnergyDatas = {{5, 60}};
    // The result is false as soon as one field is refused, although the good fields have been
    // taken over: the refill time and the gem steps change, the maximum stays.
    EXPECT_FALSE(energy.ApplyRemoteSettings(partly));
    EXPECT_EQ(energy.energyDataSO.refillTime, 300);
    EXPECT_EQ(energy.energyDataSO.maxEnergyCount, content.maxEnergyCount);
    EXPECT_EQ(energy.GetGemCost(), 5);

    EnergyDataSO whole = partly;
    // Zero is the lowest maximum accepted, whereas -1 was refused above. With the ad steps filled
    // in too, no field is refused and the call returns true.
    whole.maxEnergyCount = 0;
    whole.adsEnergyDatas = {{1, 5}};
    EXPECT_TRUE(energy.ApplyRemoteSettings(whole));
    EXPECT_EQ(energy.energyDataSO.maxEnergyCount, 0);
}

TEST_F(GameEnergyHandlerTest, DailyResetZeroesTheCountersOnceInALaunchThatBeganOnANewDay) {
    GameEnergyHandler& energy = session->Start(50, kNow);
    energy.SetGemEnergyPurchaseCount(3);
    energy.SetAdWatchedCount(2);
    energy.CheckForResetGemCost();  // not a new day
    EXPECT_EQ(energy.GemEnergyPurchaseCount(), 3);

    energy._isDayChange = true;  // as the clock found it at start-up
    // This check uses up the new-day flag: the count of 1 set further down survives the next
    // check.
    energy.CheckForResetGemCost();
    EXPECT_EQ(energy.GemEnergyPurchaseCount(), 0);
    EXPECT_EQ(energy.AdWatchedCount(), 0);
    // The local midnight of the game clock's day, as a saved moment.
    int midnight = static_cast<int>(TimeExtensions::GetTotalSeconds(CustomTime::Now().Date()));
    EXPECT_EQ(engine::Prefs::GetInt("LastEnergyPurchaseDate", -1), midnight);

    energy.SetGemEnergyPurchaseCount(1);
    energy.CheckForResetGemCost();
    EXPECT_EQ(energy.GemEnergyPurchaseCount(), 1);
}

}  // namespace
}  // namespace game
