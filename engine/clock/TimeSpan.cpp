/*
 * Builds, adds, prints and reads lengths of time held as one signed 64-bit tick count. The
 * fractional factories share one rounding helper, and parsing runs from trimmed text through a
 * digit reader to a final step that applies the sign and checks the range. Results that do not fit
 * are refused before they can wrap: arithmetic and factories throw, while TryParse returns false
 * and Parse turns that into an exception.
 */
#include "engine/clock/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN needs its own test, because an ordering comparison with it is false and it would slip
    // past the limit check below.
    if (std::isnan(value)) throw std::out_of_range("TimeSpan: value is NaN");
    double millis = value * millisecondsPerUnit;
    // Adds half a millisecond away from zero so that the truncating cast rounds to nearest: 1.6 ms
    // becomes 2.1 and then 2, and -1.6 becomes -2.1 and then -2.
    millis += value >= 0 ? 0.5 : -0.5;
    constexpr double kLimit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, since converting a double that does not fit an int64 is
    // undefined. Infinity stops here too, and the limit leaves room for the multiplication by
    // ticks.
    if (millis > kLimit || millis < -kLimit) throw std::out_of_range("TimeSpan: value is too large");
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Reads digits at text[pos...]; false when there is none or the value passes limit.
bool ReadNumber(std::string_view text, size_t& pos, std::int64_t limit, std::int64_t& value, int* digits) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        // Checked after every digit, so a long run of digits is refused before the multiplication
        // by ten can overflow.
        if (value > limit) return false;
        ++pos;
    }
    if (digits != nullptr) *digits = static_cast<int>(pos - start);
    return pos > start;
}

// The magnitude is unsigned so that MinValue, one tick longer than MaxValue, reads too.
bool Assemble(bool negative, std::uint64_t magnitude, TimeSpan& out) {
    constexpr std::uint64_t kMaxMagnitude = static_cast<std::uint64_t>(INT64_MAX);
    if (magnitude > kMaxMagnitude + (negative ? 1 : 0)) return false;
    // Negates in unsigned arithmetic, where 2^63 maps to INT64_MIN; negating it as a signed number
    // would overflow. out is written only once the range check has passed.
    out =
        TimeSpan(negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude));
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Every term fits in 64 bits for any int argument, so the sum cannot overflow.
    ticks_ = static_cast<std::int64_t>(days) * TicksPerDay + static_cast<std::int64_t>(hours) * TicksPerHour +
             static_cast<std::int64_t>(minutes) * TicksPerMinute +
             static_cast<std::int64_t>(seconds) * TicksPerSecond +
             static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan: cannot negate MinValue");
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // The builtin reports overflow instead of letting signed addition run into undefined
    // behaviour.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) throw std::overflow_error("TimeSpan: too long");
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) {
        throw std::overflow_error("TimeSpan: too long");
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude unsigned, so MinValue prints too.
    std::uint64_t magnitude =
        ticks_ < 0 ? ~static_cast<std::uint64_t>(ticks_) + 1 : static_cast<std::uint64_t>(ticks_);
    std::uint64_t days = magnitude / TicksPerDay;
    // What is left is under one day, so the hours below need no % 24 and stay at two digits.
    std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[48];
    int length = 0;
    if (ticks_ < 0) buffer[length++] = '-';
    if (days > 0)
        length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", (unsigned long long)days);
    length += std::snprintf(
        buffer + length, sizeof buffer - length, "%02d:%02d:%02d", static_cast<int>(rest / TicksPerHour),
        static_cast<int>(rest / TicksPerMinute % 60), static_cast<int>(rest / TicksPerSecond % 60));
    if (std::uint64_t fraction = rest % TicksPerSecond; fraction > 0) {
        std::snprintf(buffer + length, sizeof buffer - length, ".%07d", static_cast<int>(fraction));
    }
    return buffer;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);

    size_t pos = 0;
    bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;

    constexpr std::int64_t kMaxDays = INT64_MAX / TicksPerDay;
    std::int64_t first = 0;
    if (!ReadNumber(text, pos, kMaxDays, first, nullptr)) return false;
    std::int64_t days = 0;
    std::int64_t hours = 0;
    if (pos == text.size()) {
        days = first;  // a lone number counts whole days
    } else {
        // The character after the first number decides its meaning: '.' makes it days, ':' makes
        // it hours, so "1.02:30" is 1 day and 2.5 hours while "26:00" is refused.
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, 23, hours, nullptr)) return false;
        } else {
            if (first > 23) return false;
            hours = first;
        }
        std::int64_t minutes = 0;
        std::int64_t seconds = 0;
        std::int64_t fraction = 0;
        if (pos >= text.size() || text[pos] != ':') return false;
        ++pos;
        if (!ReadNumber(text, pos, 59, minutes, nullptr)) return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 59, seconds, nullptr)) return false;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int digits = 0;
                if (!ReadNumber(text, pos, 9'999'999, fraction, &digits)) return false;
                // Scales to seven digits, with leading zeros counted: ".05" reads as value 5 with
                // 2 digits, and five multiplications give 500,000 ticks, or 0.05 s.
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
        if (pos != text.size()) return false;
        // The day limit keeps the first product within INT64_MAX and the rest is under one day, so
        // the unsigned sum cannot wrap and Assemble sees the true magnitude.
        return Assemble(negative,
                        static_cast<std::uint64_t>(days) * TicksPerDay +
                            static_cast<std::uint64_t>(hours * TicksPerHour + minutes * TicksPerMinute +
                                                       seconds * TicksPerSecond + fraction),
                        out);
    }
    return Assemble(negative, static_cast<std::uint64_t>(days) * TicksPerDay, out);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) throw std::invalid_argument("not a time span: '" + std::string(text) + "'");
    return result;
}

}  // namespace engine
