#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day, without a time zone: what a clock on the wall shows. Conversions and texts
// never consult the locale; month and day names are English.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The wall time utcOffsetSeconds ahead of UTC at the given instant.
    static DateTime FromEpoch(std::int64_t epochSeconds, int utcOffsetSeconds = 0);
    // The instant at which the wall time of a zone utcOffsetSeconds ahead of UTC shows this.
    std::int64_t ToEpoch(int utcOffsetSeconds = 0) const;

    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const;
    // Days since 1970-01-01 of the date, ignoring the time of day.
    std::int64_t DayNumber() const;
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;
    DateTime Date() const { return {year, month, day}; }
    bool IsValid() const;

    static int DaysInMonth(int year, int month);
    static std::string_view MonthName(int month);    // "January"; empty outside 1 to 12
    static std::string_view DayName(int dayOfWeek);  // "Sunday"; empty outside 0 to 6

    // "2026-03-05 10:00:00".
    std::string ToText() const;
    // "2026-03-05".
    std::string ToDateText() const;
    // Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS" with an optional trailing "Z";
    // nothing for anything else or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
