/*
 * Checks the date type's calendar arithmetic, its range limits and the text forms it reads and
 * writes. Equality looks at the ticks alone and not at the kind, so tests that care about the kind
 * compare it separately. The parsing tests cover three formats: the invariant month-first text,
 * ISO 8601 and HTTP dates. The Try functions report bad input by returning false, while Parse and
 * the constructor throw.
 */
#include "engine/clock/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeTest, ComponentsOfADate) {
    DateTime time(2024, 2, 29, 13, 45, 7, 250, DateTimeKind::Utc);
    EXPECT_EQ(time.Year(), 2024);
    EXPECT_EQ(time.Month(), 2);
    EXPECT_EQ(time.Day(), 29);
    EXPECT_EQ(time.Hour(), 13);
    EXPECT_EQ(time.Minute(), 45);
    EXPECT_EQ(time.Second(), 7);
    EXPECT_EQ(time.Millisecond(), 250);
    EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Thursday);
    // January's 31 days plus 29 in February make day 60, counting from 1.
    EXPECT_EQ(time.DayOfYear(), 60);
    EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(time.Date(), DateTime(2024, 2, 29));
    // Cutting off the time of day keeps the kind. The comparison above would not notice a lost
    // kind.
    EXPECT_EQ(time.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), DateTime(1970, 1, 1).Ticks());
    DateTime last = DateTime::MaxValue();
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    // 2023 is not a leap year, so the day is out of range rather than rolled over to 1 March.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAcrossMonthsYearsAndTheRangeEnds) {
    DateTime time(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(time.AddSeconds(45), DateTime(2024, 1, 1, 0, 0, 15));
    // 2023 has 365 days, so this lands on the same day and time one year earlier.
    EXPECT_EQ(time.AddDays(-365), DateTime(2022, 12, 31, 23, 59, 30));
    EXPECT_EQ(time + TimeSpan(1, 0, 0), DateTime(2024, 1, 1, 0, 59, 30));
    // A day that the target month lacks is clamped to that month's last day: 31 January becomes 29
    // February in 2024. AddYears does the same below, from 29 to 28 February.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2022, 5, 6) - DateTime(2022, 5, 5, 12, 0, 0), TimeSpan(12, 0, 0));
    EXPECT_EQ(DateTime(2022, 5, 5).AddSeconds(1.5).Millisecond(), 500);
    // Arithmetic that leaves the range throws instead of wrapping, down to a single tick before
    // the first date.
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
}

TEST(DateTimeTest, ComparisonIgnoresTheKind) {
    DateTime utc(2022, 5, 5, 0, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    // One tick is the smallest step, so ordering works at full resolution.
    EXPECT_LT(utc, utc.AddTicks(1));
}

TEST(DateTimeTest, UnixSecondsRoundDown) {
    EXPECT_EQ(DateTime::FromUnixSeconds(784'111'777), DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    // Half a second before the epoch is -0.5, which rounds down to -1. Plain integer division
    // would cut it to 0 and merge it with the first second after the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 999).ToUnixSeconds(), 1);
}

TEST(DateTimeTest, InvariantTextRoundTrip) {
    DateTime time(2022, 5, 5, 7, 8, 9);
    EXPECT_EQ(time.ToString(), "05/05/2022 07:08:09");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    DateTime out;
    // Single digits and a missing time are accepted, and the time is then midnight.
    EXPECT_TRUE(DateTime::TryParse("5/5/2022", out));
    EXPECT_EQ(out, DateTime(2022, 5, 5));
    EXPECT_TRUE(DateTime::TryParse("12/31/9999 23:59:59", out));
    // In turn: empty text, month 13, a day February lacks, year-first order, hour 24, and text
    // left over after a valid date.
    for (const char* bad : {"", "13/01/2022 00:00:00", "02/30/2022", "2022-05-05", "05/05/2022 24:00:00",
                            "05/05/2022 00:00:00 x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::TryParse(bad, out));
    }
    EXPECT_THROW(DateTime::Parse("nope"), std::invalid_argument);
}

TEST(DateTimeTest, Iso8601RoundTripKeepsTicksAndKind) {
    // A tick is 100 nanoseconds, so 1234567 ticks are 0.1234567 seconds and fill the seven
    // fraction digits exactly.
    DateTime utc = DateTime(2022, 5, 5, 10, 0, 30, 0, DateTimeKind::Utc).AddTicks(1234567);
    EXPECT_EQ(utc.ToIso8601(), "2022-05-05T10:00:30.1234567Z");
    DateTime unspecified(2022, 5, 5, 10, 0, 30);
    // An unspecified kind is written without a suffix, and that is how it can be told from UTC
    // when read back.
    EXPECT_EQ(unspecified.ToIso8601(), "2022-05-05T10:00:30.0000000");
    for (DateTime time : {utc, unspecified}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseIso8601(time.ToIso8601(), back));
        EXPECT_EQ(back, time);
        // The check above ignores the kind, so a dropped Z would slip through without this line.
        EXPECT_EQ(back.Kind(), time.Kind());
    }
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseIso8601("2022-05-05T10:00:00.5Z", out));
    EXPECT_EQ(out.Millisecond(), 500);
    // A numeric offset gives a time of local kind. Converting it back must give 12:00 minus 2:00,
    // which is 10:00 UTC.
    ASSERT_TRUE(DateTime::TryParseIso8601("2022-05-05T12:00:00+02:00", out));
    EXPECT_EQ(out.Kind(), DateTimeKind::Local);
    EXPECT_EQ(out.ToUniversalTime(), DateTime(2022, 5, 5, 10, 0, 0));
    EXPECT_FALSE(DateTime::TryParseIso8601("2022-13-05T10:00:00Z", out));
    EXPECT_FALSE(DateTime::TryParseIso8601("05/05/2022 10:00:00", out));
}

TEST(DateTimeTest, ReadsAnHttpDate) {
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT", out));
    EXPECT_EQ(out, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(out.Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(DateTime::TryParseHttpDate("06 Nov 1994 08:49:37", out));  // as the header's middle part
    EXPECT_EQ(out, DateTime(1994, 11, 6, 8, 49, 37));
    // In turn: empty text, an unknown month, a day February lacks, no comma after the weekday, no
    // seconds, and a zone other than GMT.
    for (const char* bad :
         {"", "Sun, 06 Xyz 1994 08:49:37 GMT", "Sun, 31 Feb 1994 08:49:37 GMT",
          "Sun 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49 GMT", "Sun, 06 Nov 1994 08:49:37 PST"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::TryParseHttpDate(bad, out));
    }
}

}  // namespace
}  // namespace engine
