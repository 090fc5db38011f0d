/*
 * Checks how finished daily puzzles are saved as JSON text under one player pref and read back. A
 * day is selected and then marked, which saves the store; a read fills it from the text, or with
 * an empty current year when the text is absent or damaged. The store is static, so Reset drops
 * what is in memory and the next read goes to the saved text.
 */
#include <gtest/gtest.h>

#include "features/daily_puzzle/DailyPuzzleData.h"
#include "framework/FrameworkFixture.h"

namespace Quillon::testing {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// Twelve months without days, spelled exactly as the stored text has them, so that whole texts can
// be compared.
const std::string kEmptyMonths =
    R"([{"days":[]},{"days":[]},{"days":[]},{"days":[]},{"days":[]},{"days":[]},{"days":[]},{"days":[]},)"
    R"({"days":[]},{"days":[]},{"days":[]},{"days":[]}])";

class DailyPuzzleDataTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        DailyPuzzleData::Reset();
    }
    void TearDown() override {
        DailyPuzzleData::Reset();
        FrameworkFixture::TearDown();
    }
    static std::string Stored() {
        return PlayerPrefWrapper::GetPlayerPrefsString(Keys::daily_puzzle_completed_data, "");
    }
    // Selecting comes first, because marking applies to the selected day. False means that the day
    // was already recorded.
    static bool Win(int year, int month, int day) {
        DailyPuzzleData::SelectDate({year, month, day});
        return DailyPuzzleData::MarkDailyPuzzleAsComplete();
    }
};

TEST_F(DailyPuzzleDataTest, AFreshStoreIsThisYearWithTwelveEmptyMonthsSavedAtOnce) {
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Keys::daily_puzzle_completed_data));
    const auto& store = DailyPuzzleData::CheckForCompletedDailyPuzzleData();
    ASSERT_EQ(store.years.size(), 1u);
    // The year is taken from the fixture's clock, and the read alone has already written the text
    // checked next.
    EXPECT_EQ(store.years[0].first, 2027);
    EXPECT_EQ(Stored(), R"({"yearsList":[{"year":2027,"yearObj":{"months":)" + kEmptyMonths + "}}]}");
}

TEST_F(DailyPuzzleDataTest, DaysAreStoredOnceInTheirOrderAndAsTheStoredFormShows) {
    EXPECT_TRUE(Win(2024, 3, 5));
    EXPECT_TRUE(Win(2024, 3, 3));
    EXPECT_FALSE(Win(2024, 3, 5)) << "a repeated day is no new day";
    const std::string text = Stored();
    EXPECT_NE(text.find(R"({"year":2024,"yearObj":{"months":[{"days":[]},{"days":[]},{"days":[5,3]},{"days":[]},)"),
              std::string::npos)
        << text;
    // The last Win left March 2024 selected, so its days 5 and 3 are counted.
    EXPECT_EQ(DailyPuzzleData::GetCurrentMonthCompletedCount(), 2);
    EXPECT_EQ(DailyPuzzleData::DaysInSelectedMonth(), 31);
    // What another run reads back.
    DailyPuzzleData::Reset();
    EXPECT_EQ(DailyPuzzleData::CheckForCompletedDailyPuzzleData().DaysOf(2024, 3), (std::vector<int>{5, 3}));
}

TEST_F(DailyPuzzleDataTest, AYearAddedLaterIsListedAfterTheYearsBefore) {
    DailyPuzzleData::CheckForCompletedDailyPuzzleData();  // 2027
    EXPECT_TRUE(Win(2026, 12, 31));
    auto text = Stored();
    // Years keep the order in which they were added, not that of the calendar.
    EXPECT_LT(text.find(R"("year":2027)"), text.find(R"("year":2026)"));
    EXPECT_NE(text.find(R"({"days":[31]}]}}]})"), std::string::npos) << text;
}

TEST_F(DailyPuzzleDataTest, NothingIsRecordedWithoutASelectedDay) {
    EXPECT_FALSE(DailyPuzzleData::MarkDailyPuzzleAsComplete());
    // The refused call does not even leave an empty store behind.
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Keys::daily_puzzle_completed_data));
}

TEST_F(DailyPuzzleDataTest, ASelectedYearWithoutAnEntryCountsNoDays) {
    DailyPuzzleData::CheckForCompletedDailyPuzzleData();
    DailyPuzzleData::SelectDate({2026, 12, 3});
    EXPECT_EQ(DailyPuzzleData::GetCurrentMonthCompletedCount(), 0);
}

TEST_F(DailyPuzzleDataTest, ImpossibleAndRepeatedStoredDaysAreDropped) {
    PlayerPrefWrapper::SetPlayerPrefsAsString(
        Keys::daily_puzzle_completed_data,
        R"({"yearsList":[{"year":2026,"yearObj":{"months":[{"days":[0,4,4,32]},{"days":[29,28]}]}}]})");
    const auto& store = DailyPuzzleData::CheckForCompletedDailyPuzzleData();
    // Of 0, 4, 4 and 32 a single 4 remains.
    EXPECT_EQ(store.DaysOf(2026, 1), (std::vector<int>{4}));
    EXPECT_EQ(store.DaysOf(2026, 2), (std::vector<int>{28})) << "2026 has no 29 February";
    ASSERT_TRUE(store.Find(2026));
    // The text lists two months; the read fills the year up to twelve.
    EXPECT_EQ(store.Find(2026)->months.size(), 12u);
}

TEST_F(DailyPuzzleDataTest, UnreadableTextReadsAsNoDaysAndIsKeptAside) {
    // Three kinds of damage: text that is no JSON, a list of the wrong type, and valid JSON that
    // names one year twice.
    const std::vector<std::string> broken{
        "{not json",
        R"({"yearsList":"none"})",
        R"({"yearsList":[{"year":2026,"yearObj":{"months":[]}},{"year":2026,"yearObj":{"months":[]}}]})",
    };
    for (const auto& text : broken) {
        PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::daily_puzzle_completed_data, text);
        // There is no Reset between the passes, so the changed text itself has to be noticed.
        const auto& store = DailyPuzzleData::CheckForCompletedDailyPuzzleData();
        ASSERT_EQ(store.years.size(), 1u) << text;
        EXPECT_TRUE(store.DaysOf(2027, 1).empty()) << text;
        EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString("daily_puzzle_completed_data_damaged", ""), text);
    }
    EXPECT_TRUE(Win(2027, 1, 1)) << "the calendar goes on from an empty store";
}

}  // namespace
}  // namespace Quillon::testing
