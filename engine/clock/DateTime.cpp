/*
 * Does calendar arithmetic, zone conversion, formatting and parsing on a time stored as ticks
 * since 0001-01-01 plus a kind. Two helpers convert between day counts and year, month and day,
 * and the date parts, month steps and text forms rest on them. The parsers walk the text with
 * Reader and hand the numbers to Build, which checks them and writes the result only when they are
 * valid. Conversions between UTC and local time take their offset from the C library, so they
 * depend on the device's zone.
 */
#include "engine/clock/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

// Days since 0001-01-01 of a proleptic Gregorian date (days_from_civil, shifted).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so the leap day falls at the end and January and February
    // belong to the year before. 1970-01-01 becomes year 1969, day 306 of that year.
    int y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative year is shifted by 399 first to get the floor.
    // An era is 400 years, or 146,097 days, after which the calendar repeats.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yearOfEra = y - era * 400;
    // Months from March on run 31, 30, 31, 30, 31 days and repeat, 153 days for five months. The
    // formula gives the days before each month: March 0, April 31, May 61.
    int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719,468 is the day count from 0000-03-01 to 1970-01-01. For 1970-01-01 the era is 4 and the
    // day of the era 135,080, so 584,388 + 135,080 - 719,468 leaves 0, and the result is 719,162.
    return static_cast<std::int64_t>(era) * 146'097 + dayOfEra - 719'468 + kDaysTo1970;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Reverses DaysFromCivil, working in the same March-based years.
Civil CivilFromDays(std::int64_t daysSince0001) {
    std::int64_t z = daysSince0001 - kDaysTo1970 + 719'468;
    std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    int dayOfEra = static_cast<int>(z - era * 146'097);
    // Takes out the leap days gathered so far so that dividing by 365 gives the year. For day
    // 135,080 that is (135,080 - 92 + 3 - 0) / 365 = 369. The last term keeps the final day of an
    // era in year 399 instead of 400.
    int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp counts months from March as 0. Day 306 gives mp 10 and day 1; the lines below turn mp 10
    // into January and move the year forward by one.
    int mp = (5 * dayOfYear + 2) / 153;
    int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    int month = mp < 10 ? mp + 3 : mp - 9;
    int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

void CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime: outside year 1 to 9999");
}

// Rounds the amount to whole milliseconds, halves away from zero, so adding 0.4 ms changes nothing
// and adding 0.5 ms adds 1 ms. NaN is refused first because it would slip through the limit
// comparisons.
DateTime AddScaled(const DateTime& time, double value, std::int64_t millisecondsPerUnit) {
    if (std::isnan(value)) throw std::out_of_range("DateTime: added value is NaN");
    double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    constexpr double kLimit = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);
    // Checked while still a double, since converting a value too large for a 64-bit integer is
    // undefined.
    if (millis > kLimit || millis < -kLimit) throw std::out_of_range("DateTime: outside year 1 to 9999");
    return time.AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// The device zone's offset from UTC at a moment given as Unix seconds.
std::int64_t LocalOffsetSecondsAt(std::int64_t unixSeconds) {
    std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// The offset for a local wall time: mktime picks the zone's rule for that wall time.
std::int64_t LocalOffsetSecondsForWall(const DateTime& wall) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = wall.Year() - 1900;
    local.tm_mon = wall.Month() - 1;
    local.tm_mday = wall.Day();
    local.tm_hour = wall.Hour();
    local.tm_min = wall.Minute();
    local.tm_sec = wall.Second();
    // -1 leaves it to mktime to decide whether daylight saving applies at this wall time.
    local.tm_isdst = -1;
    std::time_t moment = std::mktime(&local);
    if (moment == static_cast<std::time_t>(-1)) return 0;
    return local.tm_gmtoff;
}

// A small cursor over text for the fixed-layout parsers below.
struct Reader {
    // A view, so the parsed text must outlive the reader.
    std::string_view text;
    size_t pos = 0;

    bool Done() const { return pos == text.size(); }
    bool Peek(char c) const { return pos < text.size() && text[pos] == c; }
    // Moves on only when the character matches, so it serves for both required and optional
    // separators.
    bool Skip(char c) {
        if (!Peek(c)) return false;
        ++pos;
        return true;
    }
    void SkipBlanks() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        // Stops at maxDigits even if more digits follow; they are left for the next check to
        // refuse. The callers ask for at most 7 digits, so value cannot overflow. On failure the
        // digits already read stay consumed, and the callers give up.
        int digits = 0;
        value = 0;
        while (digits < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (count != nullptr) *count = digits;
        return digits >= minDigits;
    }
};

bool Build(int year, int month, int day, int hour, int minute, int second, std::int64_t fractionTicks,
           DateTimeKind kind, DateTime& out) {
    // The month is tested before DaysInMonth, which throws for a month outside 1 to 12. Hour,
    // minute and second are tested only against their upper limits, because Reader yields no
    // negative numbers and the constructor checks signs itself. On failure out is left alone.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                         hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + fractionTicks;
    out = DateTime(ticks, kind);
    return true;
}

int MonthFromAbbreviation(std::string_view name) {
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    // The length test also keeps name[c] in range. Setting bit 0x20 lowers ASCII letters, so "Sep"
    // and "SEP" both give 9, while "Sept" gives 0 for no match.
    if (name.size() != 3) return 0;
    for (int i = 0; i < 12; ++i) {
        bool same = true;
        for (int c = 0; c < 3; ++c)
            same = same && (name[c] | 0x20) == kMonths[i][c];
        if (same) return i + 1;
    }
    return 0;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    CheckTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // Signs and milliseconds are checked here because Build does not check them; Build then
    // assigns the finished value to *this.
    if (millisecond < 0 || millisecond > 999 || hour < 0 || minute < 0 || second < 0 ||
        !Build(year, month, day, hour, minute, second, millisecond * TimeSpan::TicksPerMillisecond, kind,
               *this)) {
        throw std::out_of_range("DateTime: not a valid date and time");
    }
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are in whole seconds and tested before multiplying, so the tick product cannot
    // overflow.
    constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMin || seconds > kMax) throw std::out_of_range("DateTime: Unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month must be 1 to 12");
    // February has 29 days in 2000 and 2024 but 28 in 1900, since a century year is a leap year
    // only when divisible by 400.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}
// Each of these getters repeats the full conversion, so code needing several parts calls
// CivilFromDays once instead.
int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    // Subtracts the day count of 1 January of the same year; the + 1 makes that day number 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

std::int64_t DateTime::ToUnixSeconds() const {
    std::int64_t ticks = ticks_ - UnixEpochTicks;
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division rounds toward zero, so times before 1970 need one less to get the floor: one tick
    // before the epoch gives 0 with remainder -1, and so becomes -1.
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with the room left on each side instead of adding first, so a huge argument cannot
    // overflow the sum.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_)
        throw std::out_of_range("DateTime: outside year 1 to 9999");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, 86'400'000);
}

DateTime DateTime::AddMonths(int months) const {
    Civil date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Counts months from year 0 in 64 bits, so large steps cannot overflow. January 2023 plus 1 is
    // 24,277, which splits into year 2023 and remainder 1, February. Totals below 12 would fall
    // before year 1.
    std::int64_t total = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    if (total < 12 || total >= 10'000 * 12) throw std::out_of_range("DateTime: outside year 1 to 9999");
    int year = static_cast<int>(total / 12);
    int month = static_cast<int>(total % 12) + 1;
    // The day is cut to the length of the new month, so 31 January 2023 plus one month is 28
    // February. Going back a month then gives 28 January, not 31.
    int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Bounds the value before it is multiplied by 12 as an int; AddMonths makes the exact range
    // check.
    if (years < -10'000 || years > 10'000) throw std::out_of_range("DateTime: outside year 1 to 9999");
    return AddMonths(years * 12);
}

// An Unspecified time is taken as local here, whereas ToLocalTime takes it as UTC. Either
// conversion throws when the shift leaves the supported years.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    DateTime moved = AddTicks(-LocalOffsetSecondsForWall(*this) * TimeSpan::TicksPerSecond);
    return SpecifyKind(moved, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The offset is the one in force at that instant, and whole seconds are enough to find it; the
    // ticks below a second are kept.
    DateTime moved = AddTicks(LocalOffsetSecondsAt(ToUnixSeconds()) * TimeSpan::TicksPerSecond);
    return SpecifyKind(moved, DateTimeKind::Local);
}

DateTime operator-(DateTime a, TimeSpan b) {
    // The smallest 64-bit value has no positive counterpart, so it must be refused before
    // negation.
    if (b.Ticks() == INT64_MIN) throw std::out_of_range("DateTime: outside year 1 to 9999");
    return a.AddTicks(-b.Ticks());
}

// Writes month before day and drops both the fraction and the kind, so TryParse reads the text
// back as Unspecified.
std::string DateTime::ToString() const {
    Civil date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year,
                  Hour(), Minute(), Second());
    return buffer;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    Reader in{text};
    in.SkipBlanks();
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, fraction = 0, digits = 0;
    if (!in.Number(1, 2, month) || !in.Skip('/') || !in.Number(1, 2, day) || !in.Skip('/') ||
        !in.Number(4, 4, year)) {
        return false;
    }
    in.SkipBlanks();
    // The time is optional; a date alone means midnight.
    if (!in.Done()) {
        if (!in.Number(1, 2, hour) || !in.Skip(':') || !in.Number(2, 2, minute)) return false;
        if (in.Skip(':')) {
            if (!in.Number(2, 2, second)) return false;
            if (in.Skip('.') && !in.Number(1, 7, fraction, &digits)) return false;
        }
        in.SkipBlanks();
    }
    if (!in.Done()) return false;
    // Scales the fraction to seven digits, the tick resolution: ".25" is read as 25 with two
    // digits and becomes 2,500,000. With no fraction digits is 0 and the loop is skipped.
    for (; digits > 0 && digits < 7; ++digits)
        fraction *= 10;
    return Build(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified, out);
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result))
        throw std::invalid_argument("not a date and time: '" + std::string(text) + "'");
    return result;
}

std::string DateTime::ToIso8601() const {
    Civil date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", date.year,
                               date.month, date.day, Hour(), Minute(), Second(),
                               static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
    if (kind_ == DateTimeKind::Utc) {
        // Appends at length, over the terminating zero of the first part. An Unspecified time gets
        // no suffix.
        std::snprintf(buffer + length, sizeof buffer - length, "Z");
    } else if (kind_ == DateTimeKind::Local) {
        std::int64_t offset = LocalOffsetSecondsForWall(*this) / 60;
        std::int64_t magnitude = offset < 0 ? -offset : offset;
        // The sign is printed apart from the magnitude because -30 minutes has an hour part of 0,
        // which would lose it. An offset of -210 minutes prints as -03:30.
        std::snprintf(buffer + length, sizeof buffer - length, "%c%02d:%02d", offset < 0 ? '-' : '+',
                      static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    }
    return buffer;
}

// The suffix decides the kind: "Z" gives Utc, none gives Unspecified, and a numeric offset gives
// the same instant as a Local time on this device.
bool DateTime::TryParseIso8601(std::string_view text, DateTime& out) {
    Reader in{text};
    in.SkipBlanks();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0, digits = 0;
    if (!in.Number(4, 4, year) || !in.Skip('-') || !in.Number(2, 2, month) || !in.Skip('-') ||
        !in.Number(2, 2, day)) {
        return false;
    }
    if (in.Skip('T') || in.Skip(' ')) {
        if (!in.Number(2, 2, hour) || !in.Skip(':') || !in.Number(2, 2, minute)) return false;
        if (in.Skip(':')) {
            if (!in.Number(2, 2, second)) return false;
            if (in.Skip('.') && !in.Number(1, 7, fraction, &digits)) return false;
        }
    }
    for (; digits > 0 && digits < 7; ++digits)
        fraction *= 10;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offsetMinutes = 0;
    bool hasOffset = false;
    if (in.Skip('Z')) {
        kind = DateTimeKind::Utc;
    } else if (in.Peek('+') || in.Peek('-')) {
        int sign = in.Peek('-') ? -1 : 1;
        ++in.pos;
        int offsetHours = 0;
        int offsetMinutePart = 0;
        if (!in.Number(2, 2, offsetHours)) return false;
        // The colon is optional, so "+05:30" and "+0530" both mean 330 minutes.
        in.Skip(':');
        if (!in.Number(2, 2, offsetMinutePart) || offsetHours > 14 || offsetMinutePart > 59) return false;
        offsetMinutes = sign * (offsetHours * 60 + offsetMinutePart);
        hasOffset = true;
    }
    in.SkipBlanks();
    if (!in.Done()) return false;
    DateTime wall;
    if (!Build(year, month, day, hour, minute, second, fraction, kind, wall)) return false;
    if (!hasOffset) {
        out = wall;
        return true;
    }
    // The written time is UTC plus the offset, so the offset is subtracted: 02:00+02:00 is
    // midnight UTC. Testing the range first keeps the constructor from throwing, and the catch
    // covers the later shift to local time.
    std::int64_t utcTicks = wall.Ticks() - offsetMinutes * TimeSpan::TicksPerMinute;
    if (utcTicks < 0 || utcTicks > MaxTicks) return false;
    try {
        out = DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

bool DateTime::TryParseHttpDate(std::string_view text, DateTime& out) {
    Reader in{text};
    in.SkipBlanks();
    // An optional weekday name and comma.
    if (in.pos < text.size() && !(text[in.pos] >= '0' && text[in.pos] <= '9')) {
        // The weekday is skipped up to the comma without being compared with the date.
        while (in.pos < text.size() && text[in.pos] != ',')
            ++in.pos;
        if (!in.Skip(',')) return false;
        in.SkipBlanks();
    }
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!in.Number(1, 2, day)) return false;
    in.SkipBlanks();
    size_t nameStart = in.pos;
    while (in.pos < text.size() && text[in.pos] != ' ')
        ++in.pos;
    // Takes the text up to the next space as the month, so "05 Feb 2024 10:00:00 GMT" yields "Feb"
    // and 2.
    int month = MonthFromAbbreviation(text.substr(nameStart, in.pos - nameStart));
    if (month == 0) return false;
    in.SkipBlanks();
    if (!in.Number(4, 4, year)) return false;
    in.SkipBlanks();
    if (!in.Number(2, 2, hour) || !in.Skip(':') || !in.Number(2, 2, minute) || !in.Skip(':') ||
        !in.Number(2, 2, second)) {
        return false;
    }
    in.SkipBlanks();
    std::string_view zone = text.substr(in.pos);
    while (!zone.empty() && (zone.back() == ' ' || zone.back() == '\t'))
        zone.remove_suffix(1);
    // A missing zone is accepted and read as UTC; any other zone name is refused rather than
    // converted.
    if (!zone.empty() && zone != "GMT" && zone != "UTC" && zone != "Z") return false;
    return Build(year, month, day, hour, minute, second, 0, DateTimeKind::Utc, out);
}

}  // namespace engine
