/*
 * Moments are turned into whole seconds since 5 May 2022, and time spans into short texts for
 * display. The functions are static and keep no state, so each test is a table of inputs and exact
 * results.
 */
#include "game/MainGame/TimerUtility/TimeExtensions.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Exact halves go to the even neighbour, on both sides of the origin: 2.5 s gives 2 and 3.5 s
// gives 4, while 2.501 s gives 3.
TEST(TimeExtensionsTest, SavedMomentsRoundHalfToEven) {
    const DateTime origin(2022, 5, 5);
    struct Case {
        TimeSpan sinceOrigin;
        double seconds;
    } cases[] = {
        {TimeSpan::FromMilliseconds(1500), 2},   {TimeSpan::FromMilliseconds(2500), 2},
        {TimeSpan::FromMilliseconds(3500), 4},   {TimeSpan::FromMilliseconds(-2500), -2},
        {TimeSpan::FromMilliseconds(-1500), -2}, {TimeSpan::FromMilliseconds(2501), 3},
        {TimeSpan::FromMilliseconds(2499), 2},   {TimeSpan(400, 0, 0, 0), 400.0 * 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceOrigin.ToString());
        EXPECT_EQ(TimeExtensions::GetTotalSeconds(origin + c.sinceOrigin), c.seconds);
    }
}

TEST(TimeExtensionsTest, TheKindOfTheDateIsNotLookedAt) {
    DateTime local(2022, 5, 5, 1, 0, 0, 0, engine::DateTimeKind::Local);
    DateTime utc(2022, 5, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(TimeExtensions::GetTotalSeconds(local), 3600);
    EXPECT_EQ(TimeExtensions::GetTotalSeconds(utc), 3600);
}

// The largest non-zero unit picks the form: days bring hours and minutes, hours bring minutes,
// minutes bring seconds. 2:03:04 becomes "2h 3m", its seconds dropped.
TEST(TimeExtensionsTest, FormattedTimeShowsTheLargestPartsWithoutLeadingZeros) {
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(0, 0, 61), "1m 1s"}, {TimeSpan::Zero(), "0s"},           {TimeSpan(0, 0, 59), "59s"},
        {TimeSpan(2, 3, 4), "2h 3m"},  {TimeSpan(1, 2, 3, 4), "1d 2h 3m"}, {TimeSpan(1, 0, 0, 0), "1d 0h 0m"},
        {TimeSpan(1, 0, 0), "1h 0m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeExtensions::GetFormattedTime(c.span), c.text);
    }
}

}  // namespace
}  // namespace game
