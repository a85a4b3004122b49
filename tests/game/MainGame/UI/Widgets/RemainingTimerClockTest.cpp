/*
 * Checks a countdown label that ticks once a second until an end time and then runs an action. The
 * time left is worked out from the game clock against the stored end, so time spent switched off
 * or paused still counts. Ticks run on a shared CoroutineRunner, which the fixture spawns. Tests
 * set an end with InSeconds, move time with Pass, and read the label, the tick state and the
 * number of times the action ran.
 */
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// The game clock and the frame clock move together: Pass moves both.
class RemainingTimerClockTest : public EngineWorldTest {
protected:
    RemainingTimerClockTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        CustomTime::startTime = DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
        clock._timerText = &label;
        label.SetText("");
        RunFrames(1);  // started, so pause and resume reach it
    }
    ~RemainingTimerClockTest() override {
        // Clock and Prefs are set through static calls, so the fake clock and the memory store are
        // withdrawn before the next test.
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    void Pass(double seconds) {
        millis_ += static_cast<std::int64_t>(seconds * 1000.0);
        // The device clock moves before the frames run, so a tick during Advance already sees the
        // time at the end of the step.
        device->SetMonotonicMillis(millis_);
        Advance(seconds);
    }

    DateTime InSeconds(int seconds) { return CustomTime::Now() + TimeSpan(0, 0, seconds); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc));
    CoroutineRunner& runner = Spawn<CoroutineRunner>("Runner");
    RemainingTimerClock& clock = Spawn<RemainingTimerClock>("Clock");
    engine::Text& label = clock.gameObject().AddComponent<engine::Text>();
    std::int64_t millis_ = 0;
};

TEST_F(RemainingTimerClockTest, WritesTheTimeLeftOnceASecondAndRunsTheEndActionAtTheEnd) {
    int ended = 0;
    clock.StartTimer(InSeconds(62), [&] { ++ended; });
    // StartTimer writes the first text itself, before a frame has run.
    EXPECT_EQ(label.text(), "1m 2s");
    Pass(0.5);
    EXPECT_EQ(label.text(), "1m 2s") << "not rewritten within the second";
    Pass(0.5);
    EXPECT_EQ(label.text(), "1m 1s");
    // From 61 seconds left this goes to 1, the last text before the end. The next second reaches
    // the end, runs the action and stops the tick, so the further 3 seconds must not run it again.
    Pass(60.0);
    EXPECT_EQ(label.text(), "1s");
    EXPECT_EQ(ended, 0);
    Pass(1.0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(clock.IsTicking());
    Pass(3.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(RemainingTimerClockTest, AnEndAlreadyPassedRunsTheEndActionOnTheFirstTick) {
    int ended = 0;
    clock.StartTimer(InSeconds(-5), [&] { ++ended; });
    // The first tick happens inside StartTimer, so the action has run before any time passes, and
    // the label keeps the text it had.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label.text(), "");
}

TEST_F(RemainingTimerClockTest, StopsWhileOffOrPausedAndRecomputesFromTheEndWhenBack) {
    clock.StartTimer(InSeconds(600), nullptr);
    EXPECT_EQ(label.text(), "10m 0s");

    clock.gameObject().SetActive(false);
    EXPECT_FALSE(clock.IsTicking());
    Pass(90.0);
    EXPECT_EQ(label.text(), "10m 0s") << "no writes while off";
    clock.gameObject().SetActive(true);
    // Of 600 seconds 90 have passed, leaving 510. Switching the object on rewrites the label at
    // once, without waiting for the next tick.
    EXPECT_EQ(label.text(), "8m 30s");

    world().SendApplicationPause(true);
    EXPECT_FALSE(clock.IsTicking());
    Pass(30.0);
    EXPECT_EQ(label.text(), "8m 30s");
    world().SendApplicationPause(false);
    EXPECT_EQ(label.text(), "8m 0s");
    EXPECT_TRUE(clock.IsTicking());
}

TEST_F(RemainingTimerClockTest, StartsWhileItsObjectIsOffAndRestartingLeavesOneTick) {
    clock.gameObject().SetActive(false);
    clock.StartTimer(InSeconds(10), nullptr);
    EXPECT_TRUE(clock.IsTicking()) << "the tick runs on the shared runner";
    EXPECT_EQ(label.text(), "10s");

    int ended = 0;
    clock.gameObject().SetActive(true);
    clock.StartTimer(InSeconds(3), [&] { ++ended; });  // one runs: it keeps going, with the new end
    // Restarts the tick with the end and action already set. After 5 seconds in total the 3 second
    // end is well past, so a leftover tick would show up in the count.
    clock.ForceStartTimer();                           // replaced, not doubled
    Pass(1.0);
    EXPECT_EQ(label.text(), "2s");
    Pass(4.0);
    EXPECT_EQ(ended, 1) << "a second tick would run the end action twice";
}

}  // namespace
}  // namespace game
