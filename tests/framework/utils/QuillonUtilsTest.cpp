/*
 * Checks the stateless helpers for texts, rounding, parsing, dates, shuffles and enum names,
 * mostly through tables of input and expected result. The engine clock is the one thing shared
 * between tests: those that set it by hand return it to the system clock before they end. Random
 * results are tested by what must hold for every outcome, not by a fixed order.
 */
#include "framework/utils/QuillonUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/Clock.h"
#include "framework/utils/StringExtensions.h"

namespace Quillon {
namespace {

TEST(QuillonUtilsTest, FormattedSecondsKeepTheTwoLargestUnits) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 93,780 s are 1 day, 2 hours and 3 minutes, and the minutes are dropped. The second unit
    // stays even when it is zero, and negative input reads as zero.
    for (auto c : {Case{86400, "1d 0h"}, Case{86400 + 7200 + 180, "1d 2h"}, Case{3599, "59m 59s"}, Case{3600, "1h 0m"},
                   Case{7380, "2h 3m"}, Case{65, "1m 5s"}, Case{0, "0m 0s"}, Case{-5, "0m 0s"},
                   Case{40LL * 365 * 86400, "14600d 0h"}}) {
        EXPECT_EQ(QuillonUtils::GetFormattedSeconds(c.seconds), c.text) << c.seconds;
    }
}

TEST(QuillonUtilsTest, Rounding) {
    struct Case {
        int n, ten, hundred;
    };
    // A half goes up, so 15 gives 20. An exact hundred stays as it is, while 101 already gives
    // 200.
    for (auto c : {Case{14, 10, 100}, Case{15, 20, 100}, Case{-17, -10, 100}, Case{0, 0, 0}, Case{101, 100, 200},
                   Case{100, 100, 100}, Case{-150, -150, 0}}) {
        EXPECT_EQ(QuillonUtils::RoundToNearestTen(c.n), c.ten) << c.n;
        EXPECT_EQ(QuillonUtils::RoundToUpwardsHundered(c.n), c.hundred) << c.n;
    }
}

TEST(QuillonUtilsTest, ParsingAnswersZeroForTextThatIsNoNumber) {
    // The second argument is not the answer for bad text: "12a" with 5 gives 0.
    EXPECT_EQ(StringExtensions::ToInt("12a", 5), 0);
    EXPECT_EQ(StringExtensions::ToInt("  42 ", 0), 42);
    EXPECT_EQ(StringExtensions::ToInt("-3", 0), -3);
    // Too large for an int, so it counts as no number; ToLong holds the same text.
    EXPECT_EQ(StringExtensions::ToInt("99999999999", 0), 0);
    EXPECT_EQ(StringExtensions::ToLong("99999999999", 0), 99999999999);
    EXPECT_EQ(StringExtensions::ToFloat("2.5", 0), 2.5f);
    EXPECT_EQ(StringExtensions::ToDouble("", 7), 0.0);
    EXPECT_EQ(QuillonUtils::ParseToInt("1,250"), 1250);
    EXPECT_EQ(QuillonUtils::ParseToInt("coins"), 0);
}

TEST(QuillonUtilsTest, EpochSecondsAre64Bit) {
    engine::Clock::UseManual(60);
    EXPECT_EQ(QuillonUtils::GetEpochTime(), 60);
    // Past 2038, where 32 bits run out.
    engine::Clock::UseManual(4102444800);
    EXPECT_EQ(QuillonUtils::GetEpochTime(), 4102444800);
    engine::Clock::UseSystem();

    auto date = QuillonUtils::GetTimeAsDateTime("4102444800");
    EXPECT_EQ(date, (engine::DateTime{2100, 1, 1}));
    EXPECT_EQ(QuillonUtils::GetEpochTime(date), 4102444800);
    EXPECT_EQ(QuillonUtils::GetTimeAsDateTime(std::int64_t{90}), (engine::DateTime{1970, 1, 1, 0, 1, 30}));
}

TEST(QuillonUtilsTest, MinutesTillTheNextStrokeOfAnHour) {
    // 2027-01-01 20:30 local time, two hours ahead of UTC.
    engine::Clock::UseManual(engine::DateTime{2027, 1, 1, 18, 30}.ToEpoch(), 7200);
    // At 20:30 the hour 20 has passed, so the next one is tomorrow: 23.5 hours are 1410 minutes.
    // An hour earlier it is 30 minutes away.
    EXPECT_DOUBLE_EQ(QuillonUtils::GetMinutesTillHour(20), 1410);
    EXPECT_DOUBLE_EQ(QuillonUtils::GetMinutesTillHour(21), 30);
    engine::Clock::UseManual(engine::DateTime{2027, 1, 1, 17, 30}.ToEpoch(), 7200);
    EXPECT_DOUBLE_EQ(QuillonUtils::GetMinutesTillHour(20), 30);
    engine::Clock::UseSystem();
}

TEST(QuillonUtilsTest, ShufflesKeepTheElements) {
    std::vector<int> list{1, 2, 3};
    // The elements are moved out of the argument, which is left empty. Sorting makes the result
    // comparable whatever the order.
    auto shuffled = QuillonUtils::RandomizeList(list);
    EXPECT_TRUE(list.empty());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3}));

    // No element may stay in its place. For two elements only the swap does that; for five many
    // orders do, so several rounds are run.
    for (int round = 0; round < 20; ++round) {
        std::vector<int> pair{1, 2};
        EXPECT_EQ(QuillonUtils::ShuffleArray(pair), (std::vector<int>{2, 1}));
        std::vector<int> five{0, 1, 2, 3, 4};
        QuillonUtils::ShuffleArray(five);
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(five[i], i);
    }
}

enum class Plant { Rose, Lily };

}  // namespace

// A specialization has to stand in the namespace of its template, so the unnamed namespace is
// closed around it. It must also come before the first use with Plant.
template <>
struct EnumDisplayTexts<Plant> {
    static std::vector<std::pair<std::string_view, std::string_view>> Table() {
        return {{"Rose", "Desert Rose"}, {"Lily", "Water Lily"}};
    }
};

namespace {

TEST(QuillonUtilsTest, EnumStringsAndSmallHelpers) {
    EXPECT_EQ(QuillonUtils::GetEnumString<Plant>("Lily"), "Water Lily");
    // Lengths count characters, never half of one.
    struct Case {
        std::string_view text;
        int length;
        std::string_view shortened;
    };
    // "ü" takes two bytes in UTF-8 and the blossom four, yet each counts as one. Length 0 gives an
    // empty text, and a negative length leaves the text whole.
    for (const Case& c : {Case{"hello", 3, "hel"}, Case{"hi", 3, "hi"}, Case{"hi", 0, ""}, Case{"hi", -1, "hi"},
                          Case{"Café au lait", 4, "Café"}, Case{"über", 1, "ü"}, Case{"日本語です", 3, "日本語"},
                          Case{"🌸🌸", 1, "🌸"}, Case{"ñ", 1, "ñ"}}) {
        EXPECT_EQ(QuillonUtils::ShortenString(c.text, c.length), c.shortened) << c.text << " " << c.length;
    }
    EXPECT_EQ(QuillonUtils::ColorRGBA(255, 0, 51, 255), (engine::Color{1, 0, 0.2f, 1}));
}

}  // namespace
}  // namespace Quillon
