/*
 * Plays whole boards through the board manager and checks coverage, undo, return stacks, golden
 * tiles, the mixer, failed builds and reported events. A test puts layouts into the fixture's
 * level data, opens the scene, builds a level key and then advances frames by hand, since flights
 * and settling take time. Layouts may still change between Open and Build, but curve values may
 * not, because Open copies the curves. Tapped tiles gather in the recording flow's tray, from
 * which a test hands them back to the board. Coverage is judged by comparing what the tiles show
 * with the rule worked out again from the hierarchy.
 */
#include "board/build/BoardManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/BoardFixture.h"
#include "board/rules/CoverageRule.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {
namespace {

using engine::Ref;
using engine::Vec2;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;
using ::testing::ElementsAre;

class BoardManagerTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Added after the fixture's SetUp, which empties the listener table and would drop a
        // listener added earlier.
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_SETTLED,
                                                    EventSystem::Callback(this, &BoardManagerTest::OnSettled));
    }
    // Every tile in play, free or covered, by id.
    std::map<std::string, bool> FreeTiles() const {
        std::map<std::string, bool> free;
        // Walks the whole canvas, so board, gacha and return stack tiles are all found. Tiles
        // whose parent is the tray are left out, because Expected() does not walk the tray and the
        // two maps must hold the same ids.
        for (const auto& tile : canvas->GetAllInChildren<TileEntity>(true))
            if (!tile->GetObject().Parent() || tile->GetObject().Parent() != flow->trayObject)
                free[tile->tileId] = tile->isInteractable;
        return free;
    }
    // The rule applied afresh to the hierarchy as it is now, to compare with what the tiles show.
    std::map<std::string, bool> Expected() const {
        // Works in two passes: the cells of all layers are gathered first, since a tile can be
        // covered from any layer above its own. A holder's place among the children serves as its
        // layer number, so an emptied holder still adds an empty entry and keeps the later layers
        // in step.
        std::map<std::string, bool> expected;
        std::vector<std::vector<std::string>> cells;
        for (const auto& holder : board->boardParent->Children()) {
            auto& layer = cells.emplace_back();
            for (const auto& child : holder->Children())
                layer.push_back(child->Get<TileEntity>()->row_column);
        }
        for (const auto& tile : BoardTiles())
            expected[tile->tileId] = CoverageRule::IsTileInteractable(tile->layer, tile->blockedCells, cells);
        for (const auto* list : {&board->gachaTilesList, &board->return3TileList})
            for (const auto& stack : *list) {
                const auto children = stack->GetObject().Children();
                // In a stack the last child is the one that can be taken: of three tiles, indices
                // 0 and 1 are covered and 2 is free. This holds for the gacha stacks and the
                // return stacks alike.
                for (std::size_t i = 0; i < children.size(); ++i)
                    expected[children[i]->Get<TileEntity>()->tileId] = i + 1 == children.size();
            }
        return expected;
    }
    // Counts settle events, so a test can tell a missing one from a repeated one.
    int settled = 0;

private:
    void OnSettled(const EventSystem::Payload&) { ++settled; }
};

TEST_F(BoardManagerTest, BuildsLayersInOrderWithCoveredTilesGreyFromTheStartAndSettlesAfterASecond) {
    // The list starts on the top layer: the holders are put in layer order once all tiles are placed.
    AddLayout("3_1", {{2, 4, 6}, {0, 5, 5}, {1, 0, 0}, {0, 0, 0}, {0, 4, 4}, {1, 8, 8}});
    Open();
    ASSERT_TRUE(Build("3_1"));
    ASSERT_EQ(board->boardParent->ChildCount(), 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(board->boardParent->Child(n)->Name(), "Layer_" + std::to_string(n));
    // A tile covers what lies less than two cells away in both row and column on a lower layer.
    // 2_4_6 is one row and one column from 0_5_5 and covers it, but two columns from 0_4_4, which
    // stays free. 1_0_0 lies straight on 0_0_0.
    const std::map<std::string, bool> expected{{"2_4_6", true},  {"0_5_5", false}, {"1_0_0", true},
                                               {"0_0_0", false}, {"0_4_4", true},  {"1_8_8", true}};
    EXPECT_EQ(FreeTiles(), expected) << "covered before the first frame";
    EXPECT_TRUE(Tile("0_5_5")->greyOverlay->ActiveSelf());
    EXPECT_FALSE(Tile("0_4_4")->greyOverlay->ActiveSelf());
    // The three return stacks come with the build, before any tile has been returned.
    EXPECT_EQ(board->return3Parent->ChildCount(), 3);
    EXPECT_EQ(board->GetTilesCountInTheLevel(), 6);

    // 54 frames here and 12 more below make 0.9 s and 1.1 s, one on each side of the second the
    // board waits.
    Seconds(0.9);
    EXPECT_EQ(settled, 0);
    Seconds(0.2);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(Tile("0_4_4")->Rect().AnchoredPosition(), (Vec2{320, -320})) << "landed at column x 80, -row x 80";
    EXPECT_EQ(Tile("0_4_4")->GetObject().Parent()->Name(), "Layer_0");
}

TEST_F(BoardManagerTest, CoverageFollowsEveryTapUndoAndReturn) {
    // 2_5_5 covers 1_4_5, 1_6_6 and 0_6_4, and 1_4_5 covers 0_4_4 and 0_4_6. With the three tiles
    // of the vertical stack the level has 9 tiles, a multiple of 3 as a build requires.
    AddLayout("3_1", {{0, 4, 4}, {0, 4, 6}, {0, 6, 4}, {1, 4, 5}, {1, 6, 6}, {2, 5, 5}});
    data->gachaLevelDataSO.AddKeyAndValues("3_1", {-2, 3});
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    EXPECT_EQ(FreeTiles(), Expected());
    EXPECT_TRUE(Tile("-2_0_2")->isInteractable) << "the bottom tile of a vertical stack is taken first";

    // The order matters: 1_4_5 cannot be taken until 2_5_5 is gone. It also fixes the tray as
    // 2_5_5, -2_0_2, 1_4_5, which the undo steps below rely on.
    for (const auto* id : {"2_5_5", "-2_0_2", "1_4_5"}) {
        TapTile(Tile(id));
        EXPECT_FALSE(Tile(id)->isInteractable) << id;
        Seconds(0.1);
        EXPECT_EQ(FreeTiles(), Expected()) << "after tapping " << id;
    }
    EXPECT_TRUE(Tile("-2_0_1")->image->Enabled()) << "the next stack tile shows its picture once free";
    EXPECT_FALSE(Tile("-2_0_0")->image->Enabled());

    // Back from the tray: the board tile re-covers what it covered, the stack tile is takeable again.
    auto undone = flow->tray.back();
    // The recording flow never removes tiles from its tray list, so the test takes the tile out
    // itself before handing it back.
    flow->tray.pop_back();
    board->UndoTileEntity(undone);
    Seconds(0.25);
    EXPECT_EQ(undone->GetObject().Parent()->Name(), "Layer_1");
    EXPECT_EQ(FreeTiles(), Expected());
    EXPECT_TRUE(Tile("1_4_5")->isInteractable);
    EXPECT_FALSE(Tile("0_4_4")->isInteractable);

    // With 1_4_5 already gone from the list, index 1 is the stack tile -2_0_2.
    auto stackTile = flow->tray[1];
    flow->tray.erase(flow->tray.begin() + 1);
    board->UndoTileEntity(stackTile);
    Seconds(0.25);
    EXPECT_EQ(stackTile->GetObject().Parent(), board->gachaTilesList[0]->GetObjectRef());
    EXPECT_TRUE(stackTile->isInteractable);
    EXPECT_FALSE(Tile("-2_0_1")->isInteractable);

    // The tray now holds 2_5_5 alone. It goes to a return stack and not to its old cell, so what
    // it covered on the board stays free.
    board->OnClickReturn3(flow->tray);
    flow->tray.clear();
    Seconds(0.4);
    EXPECT_EQ(FreeTiles(), Expected());
    EXPECT_FALSE(board->IsBoardEmpty());
}

TEST_F(BoardManagerTest, UndoWaitsForTheTileToBeHomeBeforeJudgingAndRefusesTapsMeanwhile) {
    AddLayout("3_1", {{0, 4, 4}, {1, 4, 5}, {0, 8, 8}});
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    TapTile(Tile("1_4_5"));
    Seconds(0.2);
    ASSERT_TRUE(Tile("0_4_4")->isInteractable);
    auto undone = flow->tray.back();
    flow->tray.clear();
    board->UndoTileEntity(undone);
    // Two frames leave the tile in mid-flight, when taps have to be refused.
    Frames(2);
    TapTile(Tile("0_8_8"));
    EXPECT_TRUE(Tile("0_8_8")->isInteractable) << "no tap while a tile flies back";
    EXPECT_EQ(flow->selected.size(), 1u);
    // 13 frames, which with the two above make 15, or 0.25 s since the undo.
    Seconds(0.22);
    EXPECT_FALSE(Tile("0_4_4")->isInteractable) << "covered again as soon as the undone tile is back";
    TapTile(Tile("0_8_8"));
    EXPECT_EQ(flow->selected.size(), 2u);
}

TEST_F(BoardManagerTest, StacksStandWhereTheirTablesPutThem) {
    AddFlatLayout("3_1", 6);
    Open();
    struct Case {
        std::vector<std::int32_t> stacks;
        std::vector<float> x;
        std::vector<Vec2> sizes;
    };
    // Each stack is 160 long plus 20 for each tile after the first: 5 tiles give 160 + 4 x 20 =
    // 240. Vertical stacks have fixed places by their number, while horizontal ones keep their
    // near edge 40 from the middle, so a width of 200 puts the centre at 40 + 100.
    const std::vector<Case> cases{
        {{-2, 3, 3, 3}, {0, -170, 170}, {{160, 200}, {160, 200}, {160, 200}}},
        {{-2, 3, 3}, {85, -85}, {{160, 200}, {160, 200}}},
        {{-1, 5, 3, 4}, {-160, 40 + 100, -(40 + 110)}, {{240, 160}, {200, 160}, {220, 160}}},
    };
    for (const auto& c : cases) {
        data->gachaLevelDataSO.AddKeyAndValues("3_1", c.stacks);
        const auto tiles = GachaLevelDataSO::TileCount(c.stacks);
        // Tops the board up so that stacks and layout together divide by 3. A remainder of 1 would
        // give 8 board tiles and of 2 would give 7; the cases here have 9, 6 and 12 stack tiles,
        // so each gets 6.
        AddFlatLayout("3_1", tiles % 3 == 0 ? 6 : 6 + 3 - tiles % 3);
        ASSERT_TRUE(Build("3_1")) << board->lastBuildError;
        ASSERT_EQ(board->gachaTilesList.size(), c.x.size());
        for (std::size_t s = 0; s < c.x.size(); ++s) {
            const auto& stack = board->gachaTilesList[s];
            EXPECT_EQ(stack->GetObject().Rect().AnchoredPosition().x, c.x[s]) << "stack " << s;
            EXPECT_EQ(stack->containerSize, c.sizes[s]) << "stack " << s;
        }
    }
    // A horizontal stack 0 takes from the right, stack 1 from the left: both face the middle.
    const auto right = board->gachaTilesList[0]->GetObject().Children().back()->Get<TileEntity>();
    // The last case is still built here, so these are its horizontal stacks, and back() is the
    // tile to be taken.
    const auto left = board->gachaTilesList[1]->GetObject().Children().back()->Get<TileEntity>();
    // The end of the id is the tile's place in its stack: 4 is the last of five, while stack 1 has
    // place 0 on top, so its children stand in reverse order.
    EXPECT_EQ(right->tileId, "-1_0_4");
    EXPECT_EQ(left->tileId, "-1_1_0");
}

TEST_F(BoardManagerTest, HeightAdjusterFollowsTheLowestRow) {
    Open();
    // Not one straight formula: 160 plus 80 a row fits rows 0 and 10, but row 11 adds nothing and
    // row 12 just 80, giving 1040 and not 1120. Ending on row 0 shows that the height shrinks
    // again on a rebuild.
    const std::vector<std::pair<int, float>> cases{{10, 960}, {11, 960}, {12, 1040}, {0, 160}};
    for (const auto& [row, height] : cases) {
        AddLayout("3_1", {{0, row, 0}, {0, row, 2}, {0, row, 4}});
        ASSERT_TRUE(Build("3_1"));
        EXPECT_EQ(board->heightAdjuster->Rect().SizeDelta().y, height) << "lowest row " << row;
    }
    // An empty layout under the key still counts as a board, unlike a key with no layout at all,
    // and has the height of row 0.
    data->normalLeveldataSO.AddKeyAndValues("3_1", {});
    data->gachaLevelDataSO.AddKeyAndValues("3_1", {-2, 3});
    ASSERT_TRUE(Build("3_1")) << "a board of stacks alone";
    EXPECT_EQ(board->heightAdjuster->Rect().SizeDelta().y, 160);
}

TEST_F(BoardManagerTest, ABoardThatCannotBeBuiltSaysWhyAndLeavesNothing) {
    AddFlatLayout("3_1", 6);
    AddFlatLayout("4_1", 7);
    Open();
    ASSERT_TRUE(Build("3_1"));
    // No layout was added under 9_1, so the lookup itself fails; 4_1 below is found but refused
    // for its 7 tiles.
    EXPECT_FALSE(Build("9_1"));
    EXPECT_THAT(board->lastBuildError, ::testing::HasSubstr("has no board"));
    EXPECT_EQ(board->GetTilesCountInTheLevel(), 0) << "the old board is gone too";
    EXPECT_FALSE(Build("4_1"));
    EXPECT_THAT(board->lastBuildError, ::testing::HasSubstr("not a multiple of 3. Current count: 7"));
    EXPECT_EQ(board->boardParent->ChildCount(), 0);
    // No frame has run since the first build, so its settle event is still due; the two failed
    // builds add none of their own.
    Seconds(1.2);
    EXPECT_EQ(settled, 1) << "only the good build settles";
    EXPECT_TRUE(Build("3_1"));
    EXPECT_TRUE(board->lastBuildError.empty());

    // A failure half-way through the placing takes down what was placed.
    engine::Templates::Clear();
    // The level data is still good; without the templates it is the making of the tiles that
    // fails.
    EXPECT_FALSE(Build("3_1"));
    EXPECT_THAT(board->lastBuildError, ::testing::StartsWith("Level 3_1 cannot be built: "));
    EXPECT_EQ(board->boardParent->ChildCount(), 0);
    EXPECT_EQ(board->GetTilesCountInTheLevel(), 0);
}

TEST_F(BoardManagerTest, IsBoardEmptyCountsTilesInTheReturnStacks) {
    AddFlatLayout("3_1", 3);
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    // BoardTiles() returns a list of its own, so tiles leaving their holders during the taps do
    // not disturb the loop.
    for (const auto& tile : BoardTiles())
        TapTile(tile);
    Seconds(0.7);
    EXPECT_EQ(flow->selected.size(), 3u);
    board->OnClickReturn3({flow->tray[0]});
    Seconds(0.5);
    EXPECT_FALSE(board->IsBoardEmpty());
    EXPECT_EQ(board->GetTilesCountInTheLevel(), 1);
    // The tray list was not emptied, so its first entry is still the returned tile. The board
    // counts as empty straight after the tap, with no frame run.
    TapTile(flow->tray[0]);
    EXPECT_TRUE(board->IsBoardEmpty());
}

TEST_F(BoardManagerTest, ReturnedTilesFillTheStacksEvenlyAndUndoGoesBackToTheSameStack) {
    AddFlatLayout("3_1", 6);
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    for (const auto& tile : BoardTiles())
        TapTile(tile);
    Seconds(0.3);
    auto tiles = flow->tray;
    board->OnClickReturn3({tiles[0], tiles[1]});
    board->OnClickReturn3({tiles[2], tiles[3]});
    Seconds(0.5);
    std::vector<int> stacks;
    for (int i = 0; i < 4; ++i)
        stacks.push_back(tiles[i]->return3Position);
    // Filling goes on where the first call stopped: the first pair takes stacks 0 and 1, the third
    // tile the empty stack 2, and the fourth starts again at 0.
    EXPECT_THAT(stacks, ElementsAre(0, 1, 2, 0));
    // Both tiles are in stack 0, where the second one sits 15 higher than the first.
    EXPECT_EQ(tiles[3]->Rect().AnchoredPosition().y - tiles[0]->Rect().AnchoredPosition().y, 15);

    // Taken from return stack 1 and undone: back on top of stack 1, though stack 2 holds as few.
    TapTile(tiles[1]);
    Seconds(0.2);
    board->UndoTileEntity(tiles[1]);
    Seconds(0.3);
    EXPECT_EQ(tiles[1]->GetObject().Parent(), board->return3TileList[1]->GetObjectRef());
    EXPECT_TRUE(tiles[1]->isInteractable);
}

TEST_F(BoardManagerTest, GoldenTilesGoToBoardOneAndWearTheFirstPictureWithEnoughTiles) {
    AddFlatLayout("15_0", 18);
    AddFlatLayout("15_1", 36);
    Open();
    ASSERT_TRUE(Build("15_0"));
    Seconds(0.3);
    EXPECT_FALSE(flow->goldenPanelShown);
    for (const auto& tile : BoardTiles())
        EXPECT_FALSE(tile->isGoldenTile);

    ASSERT_TRUE(Build("15_1"));
    Seconds(0.15);
    int golden = 0;
    for (const auto& tile : BoardTiles()) {
        if (!tile->isGoldenTile) continue;
        ++golden;
        EXPECT_EQ(tile->tileImageId, GlobalVariables::goldenTileImageId);
        EXPECT_EQ(tile->goldenTilePartCount, 4);
    }
    EXPECT_EQ(golden, 6) << "15_1 has 6 golden tiles";
    EXPECT_TRUE(flow->goldenPanelShown);
    EXPECT_EQ(flow->goldenText, "0/6");
}

TEST_F(BoardManagerTest, AShortfallOfGoldenTilesIsAddedToWhatWasCollected) {
    // 27_1 wants 15 golden tiles, 13 after the 2 collected before; its 18 tiles are dealt in two pictures
    // of 9, so the first carries 9 and the other 4 count as collected.
    AddFlatLayout("27_1", 18);
    // Set before the build, which takes the collected count off the level's golden tiles.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 2);
    Open();
    ASSERT_TRUE(Build("27_1"));
    Seconds(0.15);
    // 2 collected and 4 short make 6, which leaves 15 - 6 = 9, the number the panel shows.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0), 6);
    EXPECT_EQ(flow->goldenText, "0/9");
    EXPECT_FALSE(GlobalVariables::goldenTileImageId.empty());
}

TEST_F(BoardManagerTest, ANegativeRemainderIsRepairedToTheWholeCount) {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 50);
    Open();
    // The key is set directly, since the count needs no built board. 6 - 50 is negative, so the
    // stored count goes back to 0 and all 6 remain.
    board->levelKey = "15_1";
    EXPECT_EQ(board->GetCountOfGoldenTilesRemainingInLevel(false), 6);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, -1), 0);
    board->levelKey = "15_0";
    EXPECT_EQ(board->GetCountOfGoldenTilesRemainingInLevel(true), 0);
    EXPECT_EQ(board->GetCountOfGoldenTilesRemainingInLevel(false), 6) << "board 0 looks up board 1's count";
}

TEST_F(BoardManagerTest, TheMixerCarriesGoldenPartsOverOldestFirstToTilesOfTheGoldenPicture) {
    AddFlatLayout("15_1", 36);
    Open();
    ASSERT_TRUE(Build("15_1"));
    Seconds(1.1);
    // Four golden tiles with 4, 2, 4 and 1 parts in gathering order; two more plain ones of that picture.
    std::vector<int> parts{4, 2, 4, 1};
    std::size_t next = 0;
    for (const auto& tile : BoardTiles()) {
        if (!tile->isGoldenTile) continue;
        // The first four golden tiles in hierarchy order get the listed parts, and the other two
        // lose their golden state, so there are more tiles of the picture than parts to carry.
        if (next < parts.size()) {
            tile->goldenTilePartCount = parts[next++];
        } else {
            tile->SetAsNotGoldenTile();
        }
    }
    // Every tile takes the golden picture after the re-deal.
    for (auto& [id, picture] : BoardTileRandomgenerator::tileImageIdDictionAry)
        picture = GlobalVariables::goldenTileImageId;
    // A draw that always answers 0 makes the re-deal the same on each run. The fixture's TearDown
    // puts the usual source back.
    BoardTileRandomgenerator::SetShuffleSource({[] { return DrawBelow([](int) { return 0; }); }, {}});
    board->OnClickShuffle();
    EXPECT_EQ(flow->mixers, 1);
    Seconds(1.2);
    std::vector<int> carried;
    for (const auto& tile : BoardTiles())
        if (tile->isGoldenTile) carried.push_back(tile->goldenTilePartCount);
    // Sorted because the test checks which part counts survive, not which tiles carry them.
    std::sort(carried.begin(), carried.end());
    EXPECT_THAT(carried, ElementsAre(1, 2, 4, 4));
    // -1 means that no carried part count is left to hand out.
    EXPECT_EQ(board->GetRemainingGoldenTilePartCount(), -1);
    for (const auto& tile : BoardTiles()) {
        EXPECT_NEAR(tile->Rect().WorldPosition().x, tile->globalPositionInBoard.x, 0.01) << "back in place";
        EXPECT_NEAR(tile->Rect().WorldPosition().y, tile->globalPositionInBoard.y, 0.01) << "back in place";
    }
}

TEST_F(BoardManagerTest, TapsReachTheLevelFlowWhichIsAskedForTheTutorialWhenNoMatchIsPossible) {
    AddFlatLayout("3_1", 3);
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    // The recording flow gives this answer whatever picture it is asked about, so one tap is
    // enough to bring up the tutorial request.
    flow->matchPossible = false;
    TapTile(BoardTiles()[0]);
    EXPECT_EQ(flow->selected.size(), 1u);
    EXPECT_EQ(flow->boosterTutorials, 1);
}

TEST_F(BoardManagerTest, ABuildReportsItsStartAndTheLevelsGear) {
    std::vector<std::string> events;
    BoardServices::Hooks hooks;
    hooks.analytics = [&](std::string_view event, std::string_view detail) {
        events.push_back(std::string(event) + " " + std::string(detail));
    };
    BoardServices::SetHooks(hooks);
    AddFlatLayout("3_1", 3);
    // Index 2 stands for level 3, as the list starts at level 1. It is set before Open, which
    // copies the curves.
    data->curves.levelToDifficultyCurveMapperSO.data[2] = 2;
    // Daily puzzles have a layout set of their own, so the same placements are added there for the
    // second build.
    data->dailyPuzzleLeveldataSO.AddKeyAndValues("3_1", data->normalLeveldataSO.LevelData().at("3_1"));
    Open();
    ASSERT_TRUE(Build("3_1"));
    // The trailing space comes from joining the event to an empty detail.
    EXPECT_THAT(events, ElementsAre("m_difficultyLevel 2", "level_started "));
    events.clear();
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    GlobalVariables::HighestUnlockedLevel = 40;
    ASSERT_TRUE(Build("3_1"));
    // The detail is the highest unlocked level, not the 3 of the key, and a daily puzzle reports
    // no gear.
    EXPECT_THAT(events, ElementsAre("daily_puzzle_started 40"));
}

}  // namespace
}  // namespace Quillon
