/*
 * Drives two developer tools through their own controls: the console that sets the player's level,
 * and the grid of the level maker. The console tests type into the field, press the button and
 * compare the global variables, the player data and the saved file, which must agree after a
 * successful change. The level maker tests tap cells and read the placed tiles and the list of
 * blocked cells. Both fixtures reset the pointer event system before and after a test because it
 * is shared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/DevTools.h"
#include "devtools/DeveloperConsole.h"
#include "devtools/LevelMaker.h"
#include "economy/EconomyFixture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/EventSystem.h"
#include "framework/save/DataSerializer.h"
#include "framework/save/PlayerData.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ConsoleTest : public EconomyFixture, public WindowsWorld {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartWorld();
        engine::ui::EventSystem::Current().Reset();
        // Registered before Launch and before a window is opened, since the console has a template
        // to build from only in a development run.
        DevTools::RegisterDevTools(true);
        Launch();
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
    }
    void TearDown() override {
        StopWorld();
        engine::ui::EventSystem::Current().Reset();
        // The registration outlives the world, so it is switched off again for the tests that
        // follow.
        DevTools::RegisterDevTools(false);
        EconomyFixture::TearDown();
    }
    engine::Ref<console> OpenConsole() {
        Open(Window::Console, ScreenType::Additive);
        Settle();
        return WindowOf<console>(Window::Console);
    }
    // The console must be open when this is called. An accepted level closes it, so a test has to
    // open it again before applying another value.
    void Apply(const std::string& typed) {
        auto window = WindowOf<console>(Window::Console);
        window->levelTxt->SetText(typed);
        Live(Window::Console)->Find("Panel/ChangeLevel")->Get<kit::QuillonButton>()->Press();
        Settle();
    }
};

TEST_F(ConsoleTest, ALevelBecomesTheFirstBoardOfThatLevelSavedAtOnceAndShownOnThePlayButton) {
    // The console is handed no reference to this button; the name is what links them.
    auto play = kit::Button(canvas, {.name = "LevelPlayBtn", .label = "Level 1"});
    auto window = OpenConsole();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->levelTxt->Text(), "1") << "the stored level, as the field takes it back";

    Apply("25");
    EXPECT_FALSE(Live(Window::Console)) << "a change closes the console";
    auto& data = PlayerDataManager::instance->playerData();
    // The typed number becomes a level key by adding "_0", the first board of that level, while
    // levelIndex keeps the bare number.
    EXPECT_EQ(data.levelKey, "25_0");
    EXPECT_EQ(data.levelIndex, 25);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "25_0");
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 25);
    EXPECT_EQ(kit::LabelOf(play)->Text(), "Level25");

    // Written to the player file, so a restart finds it.
    auto saved = DataSerializer::Load<PlayerData>(PlayerDataFile::kFileName);
    // Loads the file afresh, so the check does not pass on data that changed only in memory.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelKey, "25_0");
    EXPECT_EQ(saved->levelIndex, 25);
}

TEST_F(ConsoleTest, AnythingButALevelFrom1To5000ChangesNothingAndSaysWhy) {
    GlobalVariables::HighestUnlockedLevel = 7;
    GlobalVariables::HighestUnlockedLevelKey = "7_0";
    PlayerDataManager::instance->playerData().levelKey = "7_0";
    PlayerDataManager::instance->playerData().levelIndex = 7;
    OpenConsole();
    // The list holds the neighbours of both ends, 0 and 5001, and the stored key form "25_0",
    // which the field does not accept. "12a" makes sure that a number followed by other text is
    // not read as 12.
    for (const char* typed : {"25_0", "0", "5001", "-3", "abc", "", "12a", "99999"}) {
        Apply(typed);
        ASSERT_TRUE(Live(Window::Console)) << typed;
        EXPECT_THAT(WindowOf<console>(Window::Console)->messageTxt->Text(), HasSubstr("from 1 to 5000")) << typed;
        EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "7_0") << typed;
        EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 7) << typed;
        EXPECT_EQ(PlayerDataManager::instance->playerData().levelKey, "7_0") << typed;
    }
    // The ends of the range, with the home window's play button absent: the change is made all the same.
    Apply("5000");
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "5000_0");
    OpenConsole();
    // Spaces around the number are ignored.
    Apply(" 1 ");
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 1);
    EXPECT_EQ(engine::World::ErrorCount(), 0);
}

// A write that fails is said so and keeps the console open; the level stands and the next save writes it.
TEST_F(ConsoleTest, AFailedWriteIsNotReportedAsSaved) {
    OpenConsole();
    // Only the Write step throws; other steps of the file operation go through as usual.
    engine::AtomicFile::SetStepHook([](engine::AtomicFile::Step step) {
        if (step == engine::AtomicFile::Step::Write) throw std::runtime_error("disk full");
    });
    ::testing::internal::CaptureStderr();
    // Logging is on for this one change, so the captured text holds nothing from opening the
    // window.
    engine::Log::SetEnabled(true);
    Apply("30");
    engine::Log::SetEnabled(false);
    auto log = ::testing::internal::GetCapturedStderr();
    // The hook has to go before the second Apply, which is expected to write.
    engine::AtomicFile::SetStepHook({});

    EXPECT_THAT(log, ::testing::Not(HasSubstr("Data saved")));
    ASSERT_TRUE(Live(Window::Console));
    EXPECT_THAT(WindowOf<console>(Window::Console)->messageTxt->Text(), HasSubstr("not saved yet"));
    // The level is changed in memory before the write is known to succeed, and a failure does not
    // take it back. The write stays queued as the one pending entry.
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 30);
    EXPECT_EQ(DataSerializer::PendingWrites(), 1u);

    // The same level is applied again. It must not be skipped as unchanged, because the file still
    // lacks it; the write now succeeds, the queue empties and the console closes.
    Apply("30");
    EXPECT_FALSE(Live(Window::Console));
    EXPECT_EQ(DataSerializer::PendingWrites(), 0u);
    EXPECT_EQ(DataSerializer::Load<PlayerData>(PlayerDataFile::kFileName)->levelIndex, 30);
}

// The level maker's grid, as the F5 shortcut builds it.
class LevelMakerTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        engine::ui::EventSystem::Current().Reset();
        grid = LevelMakerTemplate(canvas, [] {});
        Frames(2);
        layer = grid->FindDeep("Layer0")->Get<LayerEntity>();
    }
    void TearDown() override {
        engine::ui::EventSystem::Current().Reset();
        WindowsFixture::TearDown();
    }
    engine::Ref<engine::Object> CellAt(int row, int column) {
        // Rows are the children of "Grid" and cells the children of a row, both in order, so the
        // child indices are the row and column numbers.
        return layer->GetObject().Find("Grid")->Child(row)->Child(column);
    }
    void TapCell(int row, int column) {
        auto cell = CellAt(row, column);
        engine::ui::EventSystem::Current().Tap(*engine::ui::EventSystem::TapPoint(*cell));
        Settle();
    }
    int Placed() const { return layer->tileLayer->ChildCount(); }

    engine::Ref<engine::Object> grid;
    engine::Ref<LayerEntity> layer;
};

TEST_F(LevelMakerTest, CellsNameThemselvesAndATapPlacesATileOnTheirCorner) {
    auto renamer = CellAt(5, 7)->Get<CellRenamer>();
    EXPECT_EQ(renamer->rowIndex, 5);
    EXPECT_EQ(renamer->columnIndex, 7);
    EXPECT_EQ(renamer->text->Text(), "5_7");

    TapCell(5, 5);
    ASSERT_EQ(Placed(), 1);
    // Cells are 80 units apart and rows go down, so 5 * 80 gives 400 and -400.
    EXPECT_EQ(layer->tileLayer->Child(0)->Rect().AnchoredPosition(), (engine::Vec2{400, -400}));
    // A tile blocks the column to its left and the row above it, each over three cells: column 4
    // in rows 4 to 6 and row 4 in columns 4 to 6, with 4_4 shared. Cells to the right and below
    // stay open, as the tap on 5_6 shows.
    EXPECT_THAT(layer->blockedCells, ElementsAre("5_4", "6_4", "4_5", "4_6", "4_4"));

    TapCell(5, 4);  // blocked by the first tile
    EXPECT_EQ(Placed(), 1);
    TapCell(5, 5);  // its own corner is not blocked
    TapCell(5, 6);
    EXPECT_EQ(Placed(), 3);
}

TEST_F(LevelMakerTest, TheLastRowAndColumnTakeNoTileAndTheFirstBlockNothingOutside) {
    // The index 13 is refused in either direction, while 12 is accepted further down.
    TapCell(13, 4);
    TapCell(4, 13);
    EXPECT_EQ(Placed(), 0);
    EXPECT_TRUE(layer->blockedCells.empty());
    TapCell(0, 0);
    EXPECT_TRUE(layer->blockedCells.empty());
    TapCell(0, 3);
    // Of the five neighbours, the three in row -1 do not exist, which leaves the two in column 2.
    // The tile at 0_0 had none inside the grid and so added nothing.
    EXPECT_THAT(layer->blockedCells, ElementsAre("0_2", "1_2"));
    TapCell(12, 12);
    EXPECT_EQ(Placed(), 3);
}

}  // namespace
}  // namespace Quillon::testing
