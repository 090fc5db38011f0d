// The difficulty data tool: its actions on the assets, and its command's output as the game loads it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/grid/GridManager.h"
#include "board/rules/LevelData.h"
#include "devtools/LoadDynamicDifficultyDataIntoScriptableObject.h"
#include "engine/content/ContentSystem.h"

namespace Quillon {
namespace {

namespace fs = std::filesystem;

// Gives a tool whose log holds no callbacks, so a test that wants to see the lines assigns
// log.info itself.
LoadDynamicDifficultyDataIntoScriptableObject QuietTool() {
    LoadDynamicDifficultyDataIntoScriptableObject tool;
    tool.log = {};
    return tool;
}

// The points go in one by one through AddValue, so the curve holds them in the order of the list.
DifficultyCurveDataSO CurveOf(std::initializer_list<DifficultyCurve> points) {
    DifficultyCurveDataSO curve;
    for (const auto& point : points)
        curve.AddValue(point);
    return curve;
}

// Files and curves pair up by position: a.json fills first and b.json fills second. The tool holds
// plain pointers to the two local curves. They start with three points and one, so a load that
// appended would leave four points in first, not the single {5, 2}.
TEST(DifficultyDataTool, LoadAllReplacesEveryCurveOrTouchesNoneWhenAFileIsBad) {
    auto first = CurveOf({{9, 9}, {9, 9}, {9, 9}});
    auto second = CurveOf({{8, 8}});
    auto tool = QuietTool();
    tool.difficultyCurveList = {&first, &second};
    tool.jsonFileList = {{"a.json", R"({"data": [{"T": 5, "S": 2}]})"}, {"b.json", R"({"data": [{"T": 6, "S": 3}]})"}};
    tool.LoadDataAll();
    EXPECT_EQ(first.Data(), (std::vector<DifficultyCurve>{{5, 2}})) << "replaced, not appended";
    EXPECT_EQ(second.Count(), 1);
    EXPECT_EQ(second.Data().front(), DifficultyCurve(6, 3));

    // Each text is refused for its own reason. In the second, 300 does not fit a byte, whose
    // largest value is 255, so it must be refused and not wrapped to 44.
    const std::pair<const char*, const char*> bad[] = {
        {"not JSON", "{"},
        {"a byte out of range", R"({"data": [{"T": 300, "S": 1}]})"},
        {"no points", R"({"data": []})"},
        {"a point that is not an object", R"({"data": [7]})"},
    };
    for (const auto& [what, text] : bad) {
        // The good file comes first and holds a point, {1, 1}, that differs from the loaded {5,
        // 2}. A tool that wrote each curve as soon as its file was parsed would leave {1, 1} in
        // first by the time b.json throws, so all files have to be checked before any curve is
        // changed.
        tool.jsonFileList = {{"a.json", R"({"data": [{"T": 1, "S": 1}]})"}, {"b.json", text}};
        EXPECT_THROW(tool.LoadDataAll(), DifficultyDataError) << what;
        EXPECT_EQ(first.Data(), (std::vector<DifficultyCurve>{{5, 2}})) << what << ": the good file's curve too";
        EXPECT_EQ(second.Data().front(), DifficultyCurve(6, 3)) << what;
    }
    // What remains is the well-formed a.json, so the error comes from having one file for two
    // curves.
    tool.jsonFileList.resize(1);
    EXPECT_THROW(tool.LoadDataAll(), DifficultyDataError) << "a curve without a file";
    EXPECT_EQ(first.Data(), (std::vector<DifficultyCurve>{{5, 2}}));
}

// The mapper starts with the single gear 3, a value that no good load here produces alone, so a
// refused file that cleared or partly filled it would show.
TEST(DifficultyDataTool, TheMappingLoadsOnlyFromAWellFormedFileOfGears) {
    LevelToDifficultyCurveMapperSO mapper;
    mapper.AddValue(3);
    auto tool = QuietTool();
    tool.difficultyCurveMapperSO = &mapper;
    tool.LoadLevelMappingFromJson();
    EXPECT_EQ(mapper.Data(), (std::vector<std::uint8_t>{3})) << "no file: untouched";

    // The four texts fail in turn on a bare array in place of an object, a string among the
    // numbers, a gear that is not allowed, and a missing "data" key. In the third it is the 5 that
    // is refused, since 0 and 4 both load further down.
    for (const char* bad : {"[1, 2]", R"({"data": [1, "2"]})", R"({"data": [0, 5]})", R"({"gears": [1]})"}) {
        tool.mappingJsonFile = DifficultyDataFile{"gears.json", bad};
        EXPECT_THROW(tool.LoadLevelMappingFromJson(), DifficultyDataError) << bad;
        EXPECT_EQ(mapper.Data(), (std::vector<std::uint8_t>{3})) << bad;
    }
    tool.mappingJsonFile = DifficultyDataFile{"gears.json", R"({"data": [4, 0, 2]})"};
    tool.LoadLevelMappingFromJson();
    EXPECT_EQ(mapper.Data(), (std::vector<std::uint8_t>{4, 0, 2}));
    EXPECT_EQ(mapper.Count(), 3);
}

// The two actions depend on each other: loading fills the recurring table, and RemoveData then
// takes the levels in that table out of the layouts. Before the load the table knows just 950_0,
// which is none of the layouts' keys.
TEST(DifficultyDataTool, TheRecurringTableIsLoadedWholeAndItsLevelsLeaveTheLayouts) {
    ReccuringLevelDataMapping recurring;
    recurring.AddKeyAndValues("950_0", "1_0");
    LevelDataSO layouts;
    // The keys sit on both sides of the table's edges: 301_0 and 900_1 are in it and leave, while
    // 300_1 and 901_0 lie just outside and stay.
    for (const char* key : {"300_1", "301_0", "900_1", "901_0"})
        layouts.AddKeyAndValues(key, LevelDataSO::Placements(3, TilePlacementData{0, 1}));
    std::vector<std::string> lines;
    auto tool = QuietTool();
    tool.log.info = [&](const std::string& line) { lines.push_back(line); };
    tool.reccuringLevelData = &recurring;
    tool.normalLevelData = &layouts;

    tool.LoadReccuringLevelData();
    EXPECT_EQ(recurring.LevelCount(), 1200);
    EXPECT_FALSE(recurring.IsKeyExist("950_0")) << "cleared first";
    EXPECT_EQ(recurring.GetValueByLevelKey("801_0"), "100_0");

    tool.RemoveData();
    EXPECT_TRUE(layouts.IsKeyExist("300_1"));
    EXPECT_FALSE(layouts.IsKeyExist("301_0"));
    EXPECT_FALSE(layouts.IsKeyExist("900_1"));
    EXPECT_TRUE(layouts.IsKeyExist("901_0"));
    // A second removal finds nothing left to take, so the count is 2 before and 2 after. Its two
    // lines are the last ones logged.
    tool.RemoveData();
    EXPECT_EQ(layouts.LevelCount(), 2);
    // An ASSERT, because the lines below index back from the end of the list and must not run on a
    // short one.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 2], "Count  Before: 2");
    EXPECT_EQ(lines.back(), "Count  After: 2");
}

// Runs the real command on a private copy of the level file and the curve sources, so a test can
// overwrite either without touching the content that other tests read.
class DifficultyDataCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("difficulty-data-" + std::to_string(::getpid()));
        // An earlier process with the same id may have left its folder behind, and copy_file below
        // throws when its target already exists.
        fs::remove_all(dir);
        fs::create_directories(dir / "content/levels");
        file = dir / "content" / std::string(LevelDataFile::RELATIVE_PATH);
        fs::copy_file(fs::path(LUMO_CONTENT_DIR) / std::string(LevelDataFile::RELATIVE_PATH), file);
        // Without the recursive option, this copies the files directly inside the folder and no
        // subfolders.
        fs::copy(fs::path(LUMO_SOURCE_CONTENT) / "levels/curves", dir / "curves");
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& arguments) const {
        // Both output streams go to out.txt, and each run replaces it, so the file tells of the
        // latest run alone. The result is the status from std::system, which the tests compare
        // with zero and nothing finer.
        const auto command = std::string(LUMO_TOOLS) + " difficulty-data " + file.string() + " " + arguments + " > " +
                             (dir / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path dir;
    fs::path file;
};

// Goes all the way round: the command writes the level file, and the game's own loader reads it
// back.
TEST_F(DifficultyDataCommand, WritesCurvesAndGearsThatTheGameLoads) {
    Write(dir / "curves/main.json", R"({"data": [{"T": 4, "S": 1}, {"T": 12, "S": 9}]})");
    Write(dir / "curves/gear_3.json", R"({"data": [{"T": 13, "S": 8}, {"T": 14, "S": 7}]})");
    Write(dir / "gears.json", R"({"data": [0, 3, 3]})");
    ASSERT_EQ(Run("--curves " + (dir / "curves").string() + " --mapping " + (dir / "gears.json").string()), 0);

    using engine::content::ContentSystem;
    ContentSystem::Configure({.contentDir = dir / "content"});
    ASSERT_TRUE(ContentSystem::Initialize().Succeeded());
    const auto loaded = GridManager::LoadShippedLevelData();
    // The content system is reached through static calls, so it is reset as soon as the data is
    // loaded. The checks below read the loaded data after that, so it must not lean on the system
    // still being up.
    ContentSystem::Reset();
    const auto& curves = loaded->curves;
    EXPECT_EQ(curves.difficultyCurveForMainLevels.Count(), 2);
    EXPECT_EQ(curves.levelToDifficultyCurveMapperSO.Data(), (std::vector<std::uint8_t>{0, 3, 3}));
    EXPECT_GT(loaded->normalLeveldataSO.LevelCount(), 4000) << "the layouts come through untouched";
    // Level 2 takes the second point of a curve. The key 2_0 gets it from main.json, T 12 and S 9;
    // the key 2_1 goes through the mapping to gear 3 and gets T 14 and S 7 from gear_3.json.
    const auto first = curves.Choose("2_0", false);
    EXPECT_EQ(std::pair(first.tileDensity, first.shuffle), std::pair(12, 9));
    const auto second = curves.Choose("2_1", false);
    EXPECT_EQ(second.currentGear, 3);
    EXPECT_EQ(std::pair(second.tileDensity, second.shuffle), std::pair(14, 7));
}

TEST_F(DifficultyDataCommand, FromTheSourcesItWritesTheVeryFileTheBuildMakes) {
    // Read before the run, because the command writes its result over the same file.
    const auto built = Bytes();
    ASSERT_EQ(Run("--curves " + (dir / "curves").string() + " --mapping " +
                  (dir / "curves/level_to_gear.json").string() + " --load-recurring --remove-recurring"),
              0);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole level files.
    EXPECT_TRUE(Bytes() == built);
}

TEST_F(DifficultyDataCommand, ABadInputLeavesTheFileAsItWasAndSaysWhy) {
    const auto before = Bytes();
    // The S of this point is a string. The mapping is asked for in the same run, and no part of
    // that request may reach the level file.
    Write(dir / "curves/gear_4.json", R"({"data": [{"T": 4, "S": "one"}]})");
    Write(dir / "gears.json", R"({"data": [0, 1]})");
    EXPECT_NE(Run("--mapping " + (dir / "gears.json").string() + " --curves " + (dir / "curves").string()), 0);
    fs::remove(dir / "curves/daily.json");
    EXPECT_NE(Run("--curves " + (dir / "curves").string()), 0) << "a missing curve file";
    EXPECT_NE(Run(""), 0) << "nothing asked";
    EXPECT_EQ(Bytes(), before);
    // The last run was the one without arguments, so the text found here is its answer.
    std::ifstream out(dir / "out.txt");
    std::ostringstream said;
    said << out.rdbuf();
    EXPECT_NE(said.str().find("nothing to do"), std::string::npos) << said.str();

    // The command has to read the existing file before it changes it, so a file it cannot read
    // ends the run with the old bytes still in place.
    Write(file, "not level data");
    EXPECT_NE(Run("--load-recurring"), 0) << "a damaged level file is not written over";
    EXPECT_EQ(Bytes(), "not level data");
}

}  // namespace
}  // namespace Quillon
