/*
 * Checks the conversion of dates to and from epoch seconds, their text forms, and number
 * formatting and parsing that must not follow the C locale. Most cases sit on an edge: leap days,
 * the second before 1970, range limits, and texts that come close to a valid form. Parsers answer
 * bad text with nullopt instead of throwing.
 */
#include "engine/storage/DateTime.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/storage/Numbers.h"

namespace engine {
namespace {

TEST(DateTime, ConvertsEpochSecondsBothWays) {
    struct Case {
        std::int64_t epoch;
        DateTime date;
        int dayOfWeek;
    };
    // Days of the week count from Sunday as 0, so the Thursday of the epoch is 4. The case of -1
    // needs rounding down: a division that cuts towards zero would put it on the first day of
    // 1970.
    for (Case c : {Case{0, {1970, 1, 1, 0, 0, 0}, 4},
                   {-1, {1969, 12, 31, 23, 59, 59}, 3},
                   {951782400, {2000, 2, 29, 0, 0, 0}, 2},
                   {1772704800, {2026, 3, 5, 10, 0, 0}, 4},
                   {4102444799, {2099, 12, 31, 23, 59, 59}, 4},
                   {253402300799, {9999, 12, 31, 23, 59, 59}, 5}}) {
        EXPECT_EQ(DateTime::FromEpoch(c.epoch), c.date) << c.epoch;
        EXPECT_EQ(c.date.ToEpoch(), c.epoch);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.epoch;
    }
    // An hour east of UTC, midnight local is 23:00 the day before in UTC.
    EXPECT_EQ(DateTime::FromEpoch(1772665200, 3600), (DateTime{2026, 3, 5, 0, 0, 0}));
    // Going back takes the offset off again: midnight read as UTC is 1772668800, less 3600 gives
    // 1772665200.
    EXPECT_EQ((DateTime{2026, 3, 5, 0, 0, 0}).ToEpoch(3600), 1772665200);
    // 2026 has no 29 February and 2028 has one, so the same step of a day ends in different
    // months.
    EXPECT_EQ((DateTime{2026, 2, 28, 12}).AddDays(1), (DateTime{2026, 3, 1, 12}));
    EXPECT_EQ((DateTime{2028, 2, 28, 12}).AddSeconds(86400), (DateTime{2028, 2, 29, 12}));
    EXPECT_EQ(DateTime::MonthName(3), "March");
    EXPECT_EQ(DateTime::DayName(0), "Sunday");
}

TEST(DateTime, TextsHaveOneFixedForm) {
    DateTime date{2026, 3, 5, 7, 8, 9};
    EXPECT_EQ(date.ToText(), "2026-03-05 07:08:09");
    EXPECT_EQ(date.ToDateText(), "2026-03-05");
    EXPECT_EQ(DateTime::Parse("2026-03-05 07:08:09"), date);
    EXPECT_EQ(DateTime::Parse("2026-03-05T07:08:09Z"), date);
    EXPECT_EQ(DateTime::Parse("2026-03-05"), date.Date());
    // Fields must have their full width and lie in range, a time needs its seconds, and spaces
    // around the text are refused, unlike in ParseInt.
    for (std::string_view bad : {"", "2026-3-5", "2026-02-30", "2026-13-01", "2026-03-05 24:00:00", "2026-03-05 07:08",
                                 "2026-03-05 07:08:09+01", "2026/03/05", " 2026-03-05"}) {
        EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
    }
}

TEST(Numbers, IgnoreTheLocale) {
    // A locale with a decimal comma, where the C library has one.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Where that locale is not installed, setlocale changes nothing and these checks run under the
    // current one.
    EXPECT_EQ(Numbers::Format(0.5), "0.5");
    EXPECT_EQ(Numbers::Format(3.0f), "3");
    // The float has to be formatted as a float: widened to double first, its shortest form would
    // be 0.10000000149011612.
    EXPECT_EQ(Numbers::Format(0.1f), "0.1");
    EXPECT_EQ(Numbers::FormatFixed(2.5, 2), "2.50");
    EXPECT_EQ(Numbers::Format(std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Numbers::ParseDouble("1.25"), 1.25);
    EXPECT_EQ(Numbers::ParseDouble("1,25"), std::nullopt);
    // The locale belongs to the whole process, so it is set back before other tests run.
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(Numbers::ParseInt(" 42 "), 42);
    EXPECT_EQ(Numbers::ParseInt("+7"), 7);
    EXPECT_EQ(Numbers::ParseInt("-7"), -7);
    EXPECT_EQ(Numbers::ParseInt64("1772704800000"), 1772704800000);
    // 2147483648 is one more than a 32-bit int holds.
    for (std::string_view bad : {"", " ", "4x", "1.5", "--1", "+-1", "2147483648", "0x10"}) {
        EXPECT_EQ(Numbers::ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(Numbers::ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(Numbers::ParseFloat("nan"), std::nullopt);
    // A float ends near 3.4e38; a larger number gives nullopt, not infinity.
    EXPECT_EQ(Numbers::ParseFloat("1e50"), std::nullopt);
}

}  // namespace
}  // namespace engine
