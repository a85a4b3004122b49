/*
 * Checks the static timing helpers of CoroutineRunner, which run on the runner spawned by the
 * fixture and not on the caller. Time moves only through RunFrames and Advance, so the tests can
 * stop just before and just after a delay is over.
 */
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"

#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class CoroutineRunnerTest : public EngineWorldTest {
protected:
    CoroutineRunner& runner = Spawn<CoroutineRunner>("Runner");
};

TEST_F(CoroutineRunnerTest, DelayedInvokeWaitsGameTimeAndAtLeastOneFrame) {
    int calls = 0;
    CoroutineRunner::DelayedInvoke(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);

    CoroutineRunner::DelayedInvoke(0.5f, [&] { ++calls; });
    // 0.45 seconds is short of the delay; the next 0.1 brings the total to 0.55 and past it.
    Advance(0.45);
    EXPECT_EQ(calls, 1);
    Advance(0.1);
    EXPECT_EQ(calls, 2);

    // An empty callable is accepted: the routine ends normally with nothing to call.
    engine::RoutineHandle empty = CoroutineRunner::DelayedInvoke(0.1f, {});
    Advance(0.2);
    EXPECT_FALSE(empty.Running());
}

TEST_F(CoroutineRunnerTest, RoutinesOutliveTheirCallerAndStopWithTheRunner) {
    int ticks = 0;
    engine::RoutineHandle repeat = CoroutineRunner::RepeatInvoke([&] { ++ticks; }, 0.1f);
    // Ticks fall near 0.1, 0.2 and 0.3 seconds; a fourth would need 0.4.
    Advance(0.35);
    EXPECT_EQ(ticks, 3);

    engine::DestroyImmediate(runner.gameObject());
    EXPECT_FALSE(repeat.Running());
    Advance(0.3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(CoroutineRunnerTest, StopByHandleStopsAndEmptiesIt) {
    int calls = 0;
    engine::RoutineHandle handle = CoroutineRunner::DelayedInvoke(0.1f, [&] { ++calls; });
    CoroutineRunner::StopCoroutine(handle);
    EXPECT_FALSE(handle.Running());
    CoroutineRunner::StopCoroutine(handle);  // empty: nothing to stop
    Advance(0.2);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineRunnerTest, LastRunnerToWakeTakesOver) {
    CoroutineRunner& later = Spawn<CoroutineRunner>("Later");
    EXPECT_EQ(CoroutineRunner::Instance(), &later);
}

}  // namespace
}  // namespace game
