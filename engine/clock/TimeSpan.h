#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in 100-nanosecond ticks, the unit the game's saved
/// times and timers were written in. A plain value; copy it freely.
/// The From* factories round to the nearest millisecond, as the game's
/// original runtime did, so FromSeconds(0.0004) is zero.
class TimeSpan final {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Throw std::out_of_range when the value does not fit; NaN throws too.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the sign: -1.5 h has Hours() -1, Minutes() -30.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;  // the absolute value; throws std::overflow_error for MinValue
    TimeSpan Negate() const;    // throws std::overflow_error for MinValue

    /// The invariant text form `[-][d.]hh:mm:ss[.fffffff]`: "05:30:00", "1.02:00:00",
    /// "-00:00:01.5000000". The fraction is written only when not zero, always 7 digits.
    std::string ToString() const;
    /// Reads the form above, and its shorter relatives: "d" (whole days), "hh:mm",
    /// "d.hh:mm", seconds with 1 to 7 fraction digits; blanks around it are allowed.
    /// Hours must be below 24, minutes and seconds below 60. False leaves out unchanged.
    static bool TryParse(std::string_view text, TimeSpan& out);
    static TimeSpan Parse(std::string_view text);  // throws std::invalid_argument

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    // Overflow throws std::overflow_error.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
