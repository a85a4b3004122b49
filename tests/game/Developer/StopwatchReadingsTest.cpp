/*
 * Checks that a thousand delayed calls stay pending until their delay has passed and are then
 * gone.
 */
#include "game/Developer/StopwatchReadings.h"

#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

namespace developer {
namespace {

class StopwatchReadingsTest : public EngineWorldTest {};

TEST_F(StopwatchReadingsTest, LaterCallsFallDueAfterTheirDelay) {
    StopwatchReadings& watch = Spawn<StopwatchReadings>();
    watch.iterations = 1000;
    watch.delayInSeconds = 0.5f;
    watch.CallAsync();
    Advance(0.3);
    EXPECT_EQ(watch.PendingCalls(), 1000);
    // 0.3 + 0.3 = 0.6 seconds, now past the delay of 0.5.
    Advance(0.3);
    EXPECT_EQ(watch.PendingCalls(), 0);
    watch.CallCoroutine();  // a thousand timed routines, ended after their wait
    Advance(0.6);
}

}  // namespace
}  // namespace developer
