/*
 * Checks that the level sources build into the same data each time, that broken boards and
 * malformed files are reported by file and key, and that the simulated player does worse as boards
 * get harder. The fixture builds the shipped sources once and shares the result read-only; a test
 * that needs broken data alters its own copy, and one that needs broken sources alters a temporary
 * copy of the folder. Faults surface in two ways: reading throws ContentError, while
 * LevelBuilder::Check returns a list of problems.
 */
#include "levels/LevelBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "board/rules/LevelKey.h"
#include "levels/PlayerSimulation.h"

namespace tools::levels {
namespace {

using ::testing::HasSubstr;

const std::filesystem::path kSources = std::filesystem::path(LUMO_SOURCE_CONTENT) / "levels";

class LevelBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { built_ = new BuiltLevels(LevelBuilder::Build(ReadLevelSources(kSources))); }
    static void TearDownTestSuite() {
        delete built_;
        built_ = nullptr;
    }
    static const BuiltLevels& Built() { return *built_; }

    // A copy of the sources with one file replaced.
    std::filesystem::path SourcesWith(const std::string& file, const std::string& text) {
        // The name joins the run's seed and the test's name, so repeated calls in one test share a
        // folder. Each call wipes it and copies the sources again, which leaves only the latest
        // replacement in place; use a returned path before the next call.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("level-sources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::copy(kSources, dir, std::filesystem::copy_options::recursive);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is returned. A stream makes no folders: a file such as curves/main.json relies
        // on the copied sources having curves.
        std::ofstream(dir / file, std::ios::trunc) << text;
        return dir;
    }

    // Turns the outcome into text, so that a source accepted by mistake fails the comparison with
    // "no error". Exceptions of other types pass through and fail the test.
    static std::string ReadError(const std::filesystem::path& dir) {
        try {
            ReadLevelSources(dir);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

private:
    static inline BuiltLevels* built_ = nullptr;
};

TEST_F(LevelBuilderTest, TheShippedSourcesBuildWithoutAProblemAndAlwaysTheSame) {
    EXPECT_TRUE(LevelBuilder::Check(Built()).empty());
    const auto again = LevelBuilder::Build(ReadLevelSources(kSources));
    EXPECT_EQ(Quillon::LevelDataFile::Encode(again.data), Quillon::LevelDataFile::Encode(Built().data));
    EXPECT_EQ(Built().fileOf.at("30_1"), "hand.json");
    EXPECT_EQ(Built().fileOf.at("31_1"), "generator.json");
}

TEST_F(LevelBuilderTest, BrokenBoardsAreReportedByFileKeyAndRule) {
    auto broken = Built();
    auto& layouts = broken.data.normalLeveldataSO;
    auto duplicate = *layouts.GetTilePlacementDataListByLevelKey("12_1");
    // Three more copies leave the tile count's remainder by three as it was, so the fault lies in
    // four tiles sharing one placement and not in the total.
    duplicate.push_back(duplicate.back());
    duplicate.push_back(duplicate.back());
    duplicate.push_back(duplicate.back());
    layouts.AddKeyAndValues("12_1", duplicate);
    auto extra = *layouts.GetTilePlacementDataListByLevelKey("4000_0");
    // One tile less does change the remainder by three. The expectation below stops after the key,
    // so it does not pin the wording of the rule.
    extra.pop_back();
    layouts.AddKeyAndValues("4000_0", extra);
    broken.data.gachaLevelDataSO.AddKeyAndValues("950_1", {-2, 11, 1});
    // Curves start at level 1, so entry 26 is level 27. List 2 is reported as curves/gear_2.json,
    // and the 40 comes back as T in the message.
    broken.data.curves.difficultyCurveListForSubLevels[2].data[26] = {40, 3};  // level 27 has 15 golden tiles
    broken.data.dailyPuzzleLeveldataSO.RemoveKey("7_1");
    broken.data.reccuringLevelDataMapping.RemoveKey("555_1");

    std::vector<std::string> found;
    for (const auto& problem : LevelBuilder::Check(broken)) {
        found.push_back(problem.file + ": " + problem.key + ": " + problem.rule);
    }
    // Matches only at the start of a line: an expected text may leave off the end of a message,
    // but file and key must be right.
    const auto has = [&](const std::string& text) {
        return std::any_of(found.begin(), found.end(), [&](const auto& line) { return line.find(text) == 0; });
    };
    EXPECT_TRUE(has("hand.json: 12_1: tiles ")) << ::testing::PrintToString(found);
    EXPECT_TRUE(has("generator.json: 4000_0: ")) << ::testing::PrintToString(found);
    EXPECT_TRUE(has("generator.json: 950_1: stack 0 holds 11 tiles, not 1 to 10"));
    EXPECT_TRUE(has("curves/gear_2.json: 27_1: T 40 leaves no picture enough tiles for 15 golden tiles"));
    EXPECT_TRUE(has("daily.json: 7_1: the daily puzzle is missing"));
    EXPECT_TRUE(has("generator.json: 555_1: levels 301 to 900 replay earlier levels"));
}

TEST_F(LevelBuilderTest, MalformedSourcesNameTheirFileAndKey) {
    EXPECT_EQ(ReadError(SourcesWith("shapes.json", R"({"shapes": [{"name": "heart", "rows": ["###"]}]})")),
              "shapes.json: heart: every row is 14 cells of '.' or '#'");
    EXPECT_EQ(ReadError(SourcesWith("hand.json", R"({"levels": {"1_1": {"layers": [["three: 1 2"]]}}})")),
              "hand.json: 1_1: a layer row reads \"ROW: COLUMN COLUMN ...\", not \"three: 1 2\"");
    // The puzzle carries no key of its own; 1_1 comes from its being the first in the list.
    EXPECT_EQ(ReadError(SourcesWith("daily.json", R"({"puzzles": [{"shape": "teapot", "tiles": 36}]})")),
              "daily.json: 1_1: no shape is named \"teapot\"");
    EXPECT_THAT(ReadError(SourcesWith("generator.json", R"({"seed": 1, "bands": [{"from": 2}]})")),
                HasSubstr("generator.json: band 0: "));
    EXPECT_EQ(ReadError(SourcesWith("curves/main.json", R"({"data": [{"T": 300}]})")),
              "curves/main.json: data: not a curve of {\"T\", \"S\"} entries from 0 to 255");
    EXPECT_EQ(ReadError(SourcesWith("country.json", "[]")), "country.json: -: not a JSON object");
}

TEST_F(LevelBuilderTest, TheSimulatedPlayerWinsEasyDealsAndLosesMoreOfHardOnes) {
    Quillon::LevelDataSO::Placements row;
    // Seven tiles at cells 0, 2, ... 12, and two more at 26 and 28 below, make the nine counted
    // further down.
    for (int c = 0; c <= 12; c += 2)
        row.push_back({0, static_cast<std::uint8_t>(c)});
    row.push_back({0, static_cast<std::uint8_t>(2 * 13)});
    row.push_back({0, static_cast<std::uint8_t>(2 * 13 + 2)});
    const SimulatedBoard flat(row, nullptr, Built().data.gridSO);
    ASSERT_EQ(flat.TileCount(), 9);
    EXPECT_EQ(flat.WinRate(3, 10, 0, 50, 1), 1.0) << "every tile is free, so the tray never fills";

    const auto* big = Built().data.normalLeveldataSO.GetTilePlacementDataListByLevelKey("4408_1");
    const SimulatedBoard board(*big, Built().data.gachaLevelDataSO.GetValuesUsingKey("4408_1"), Built().data.gridSO);
    // The two calls differ only in their first two arguments, 3 and 0 against 22 and 10, so a
    // difference in the win rate comes from those and not from the seed.
    const double easy = board.WinRate(3, 0, 0, 40, 2);
    const double hard = board.WinRate(22, 10, 0, 40, 2);
    EXPECT_GE(easy, 0.9);
    EXPECT_LT(hard, easy);
    EXPECT_EQ(board.Play(10, 6, 0, 77), board.Play(10, 6, 0, 77)) << "a seed replays the same game";
}

}  // namespace
}  // namespace tools::levels
