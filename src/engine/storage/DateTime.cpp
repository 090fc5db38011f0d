/*
 * Converts between calendar fields and counts of days or seconds since 1970 with integer
 * arithmetic, and reads and writes fixed text forms. Adding time turns the fields into one number,
 * changes it and turns it back, so carries across months and years need no code of their own.
 * Parse checks the shape first and the calendar last; the other conversions do not check their
 * fields.
 */
#include "engine/storage/DateTime.h"

#include <fmt/format.h>
#include <array>

namespace engine {
namespace {

constexpr std::int64_t kDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, so the leap day falls at its end and needs no special case.
    // 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 is 0.
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days so that dividing by 365 gives the year of the era.
    // The last term matters on the era's final day: doe 146096 gives 145999 / 365 = 399, where
    // 146000 would give 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Rounds down where / rounds toward zero. One second before 1970 must be day -1 with a rest of
// 86399 (23:59:59), not day 0 with a negative rest.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Takes ASCII digits alone, no sign or space, and checks the length itself. On failure out may
// hold part of a number.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::FromEpoch(std::int64_t epochSeconds, int utcOffsetSeconds) {
    std::int64_t local = epochSeconds + utcOffsetSeconds;
    std::int64_t days = FloorDiv(local, kDay);
    std::int64_t rest = local - days * kDay;
    DateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

std::int64_t DateTime::ToEpoch(int utcOffsetSeconds) const {
    return DayNumber() * kDay + hour * 3600 + minute * 60 + second - utcOffsetSeconds;
}

std::int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, month, day);
}

int DateTime::DayOfWeek() const {
    // days % 7 lies between -6 and 6, so adding 11 makes it positive before the second %: day -1
    // gives 10 % 7 = 3, a Wednesday.
    std::int64_t days = DayNumber();
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return FromEpoch(ToEpoch() + seconds);
}
DateTime DateTime::AddDays(std::int64_t days) const {
    return AddSeconds(days * kDay);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap);
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::string_view DateTime::MonthName(int month) {
    static constexpr std::array<std::string_view, 12> kNames = {"January",   "February", "March",    "April",
                                                                "May",       "June",     "July",     "August",
                                                                "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : std::string_view();
}

std::string_view DateTime::DayName(int dayOfWeek) {
    static constexpr std::array<std::string_view, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};
    return dayOfWeek >= 0 && dayOfWeek <= 6 ? kNames[dayOfWeek] : std::string_view();
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::string DateTime::ToDateText() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime result;
    // The length test must come before text[4] and text[7] are read; Digits guards its own range.
    if (!Digits(text, 0, 4, result.year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, result.month) ||
        text[7] != '-' || !Digits(text, 8, 2, result.day)) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(10);
    if (!rest.empty()) {
        if (rest.size() < 9 || (rest[0] != ' ' && rest[0] != 'T') || !Digits(rest, 1, 2, result.hour) ||
            rest[3] != ':' || !Digits(rest, 4, 2, result.minute) || rest[6] != ':' ||
            !Digits(rest, 7, 2, result.second)) {
            return std::nullopt;
        }
        rest.remove_prefix(9);
        // The Z is dropped without shifting the time, and is accepted only after a time of day.
        if (rest == "Z") rest = {};
        if (!rest.empty()) return std::nullopt;
    }
    if (!result.IsValid()) return std::nullopt;
    return result;
}

}  // namespace engine
