/*
 * Checks the duration type: its text form in both directions, its signed components, and the
 * rounding and overflow rules of its factories and operators. Values are held in ticks of 100
 * nanoseconds, which is why the text can carry seven fraction digits.
 */
#include "engine/clock/TimeSpan.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Days and the fraction are written only when they are not zero, and a fraction takes seven
// digits. The minimum's magnitude is one tick larger than the maximum's, so it cannot be parsed as
// a positive number and then negated.
TEST(TimeSpanTest, WritesTheInvariantTextForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(5, 30, 0), "05:30:00"},
        {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(-5, -30, 0), "-05:30:00"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(123, 23, 59, 59, 999), "123.23:59:59.9990000"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.ToString(), c.text);
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, back));
        EXPECT_EQ(back, c.span);
    }
}

// A lone number counts days, while two parts are hours and minutes. Surrounding spaces are
// accepted. Hours stop at 23, minutes and seconds at 59, and an eighth fraction digit is an error.
TEST(TimeSpanTest, ReadsShorterFormsAndRejectsBadOnes) {
    struct Case {
        const char* text;
        bool ok;
        TimeSpan span;
    } cases[] = {
        {"3", true, TimeSpan(3, 0, 0, 0)},
        {"05:30", true, TimeSpan(5, 30, 0)},
        {"2.05:30", true, TimeSpan(2, 5, 30, 0)},
        {" 00:00:01.5 ", true, TimeSpan::FromSeconds(1.5)},
        {"-1.00:00:00", true, TimeSpan(-1, 0, 0, 0)},
        {"", false, {}},
        {"24:00:00", false, {}},
        {"00:60:00", false, {}},
        {"00:00:60", false, {}},
        {"00:00:00.12345678", false, {}},
        {"1:2:3", true, TimeSpan(1, 2, 3)},
        {"abc", false, {}},
        {"05:30:00x", false, {}},
        {"99999999999.00:00:00", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 42 ticks are a marker: a failed parse must leave the output as it was.
        TimeSpan out(42);
        EXPECT_EQ(TimeSpan::TryParse(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.span : TimeSpan(42));
    }
}

TEST(TimeSpanTest, ComponentsCarryTheSignAndTotalsAreFractional) {
    // Minus one and a half hours splits into -1 hour and -30 minutes, not -2 hours and +30
    // minutes.
    TimeSpan span = -TimeSpan::FromHours(1.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -90.0);
    TimeSpan longer(2, 3, 4, 5, 6);
    EXPECT_EQ(longer.Days(), 2);
    EXPECT_EQ(longer.Hours(), 3);
    EXPECT_EQ(longer.Minutes(), 4);
    EXPECT_EQ(longer.Seconds(), 5);
    EXPECT_EQ(longer.Milliseconds(), 6);
}

TEST(TimeSpanTest, FactoriesRoundToTheMillisecond) {
    // 0.4 milliseconds rounds to nothing and 0.6 rounds up to a whole millisecond.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(0.0006).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(1, 0, 0, 0));
    // A factory argument beyond the range and an overflowing sum throw different exception types.
    EXPECT_THROW(TimeSpan::FromDays(1e30), std::out_of_range);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
}

}  // namespace
}  // namespace engine
