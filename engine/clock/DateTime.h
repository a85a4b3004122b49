#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01
/// 00:00:00, from year 1 to year 9999, with a kind that says whether it is UTC,
/// local or unspecified. A plain value; copy it freely.
/// Comparison and subtraction look at the ticks only, never at the kind.
/// Arithmetic that leaves the range throws std::out_of_range.
class DateTime final {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);  // throws std::out_of_range for a bad date

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixSeconds(std::int64_t seconds);  // a UTC time
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    /// Whole seconds since 1970-01-01, rounded down; the kind is not looked at.
    std::int64_t ToUnixSeconds() const;

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    // The fractional adders round to the nearest millisecond.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // the day is clamped to the new month's length
    DateTime AddYears(int years) const;

    /// Converted with the device's time zone data. Converting a UTC time to
    /// UTC, or a local time to local, changes nothing; Unspecified counts as
    /// local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// The one invariant text form the game writes and reads back:
    /// "MM/dd/yyyy HH:mm:ss", e.g. "05/05/2022 00:00:00".
    std::string ToString() const;
    /// Reads the invariant form; month, day and hour may have one digit, the
    /// time may be left out (midnight). The result's kind is Unspecified.
    static bool TryParse(std::string_view text, DateTime& out);
    static DateTime Parse(std::string_view text);  // throws std::invalid_argument

    /// ISO 8601 round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z" for
    /// UTC, the zone's offset ("+02:00") for local, nothing for unspecified.
    std::string ToIso8601() const;
    /// Reads ISO 8601 with 0 to 7 fraction digits; "Z" gives a UTC time, an
    /// offset a local time (converted), no zone an unspecified one.
    static bool TryParseIso8601(std::string_view text, DateTime& out);

    /// Reads an HTTP date, RFC 1123: "Sun, 06 Nov 1994 08:49:37 GMT", as a UTC
    /// time. The weekday may be left out; it is not checked against the date.
    static bool TryParseHttpDate(std::string_view text, DateTime& out);

    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b);
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
