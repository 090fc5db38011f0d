/*
 * Follows live tiles from the build through press, tap, flight to the tray, undo, mixer and
 * removal. Input goes in through the engine's pointer events, and time moves only when a test
 * calls Seconds or Frames. Outcomes are read from the tile itself, from the flow object that takes
 * the selected pictures, and from the bus events counted in TileEvents. Most tests call Settled
 * first so that the drop-in is over; the ones about the drop-in or about special layouts build
 * their board themselves.
 */
#include "board/tiles/TileEntity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace Quillon {
namespace {

using engine::Ref;
using engine::Vec2;
using EventSystem::Payload;
using EventSystem::QuillEventHandler;

// Counts the tile events of the bus.
struct TileEvents {
    std::vector<std::string> landed;
    int down = 0;
    int up = 0;
    // The payload must hold a std::string, the picture id of the landed tile; std::any_cast throws
    // on another type.
    void OnLanded(const Payload& arg) { landed.push_back(std::any_cast<std::string>(arg)); }
    void OnDown(const Payload&) { ++down; }
    void OnUp(const Payload&) { ++up; }
};

class TileEntityTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The callbacks point at the fixture's own `events`, so the counts start from zero in each
        // test.
        QuillEventHandler::AddListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION,
                                       EventSystem::Callback(&events, &TileEvents::OnLanded));
        QuillEventHandler::AddListener(EventID::EVENT_ON_POINTER_DOWN,
                                       EventSystem::Callback(&events, &TileEvents::OnDown));
        QuillEventHandler::AddListener(EventID::EVENT_ON_POINTER_UP, EventSystem::Callback(&events, &TileEvents::OnUp));
    }
    // A settled board of `count` free tiles on one layer.
    void Settled(int count, const std::string& key = "3_1") {
        AddFlatLayout(key, count);
        Open();
        ASSERT_TRUE(Build(key));
        // The drop-in is still running at 0.3 seconds, as a later test uses, and is over after
        // 1.1.
        Seconds(1.1);
    }
    // Counts the click handlers that belong to this one tile, over all priorities, so that a
    // double subscription shows as 2 and not just as "subscribed".
    static int Subscriptions(const TileEntity& tile) {
        int count = 0;
        const auto& table = QuillEventHandler::EventTable();
        const auto found = table.find(EventID::EVENT_ON_TILE_CLICKED);
        // An event with no entry in the table has no listeners, which is a count of zero and not
        // an error.
        if (found == table.end()) return 0;
        for (const auto& [priority, list] : found->second)
            for (const auto& handler : *list)
                count += handler.Target() == &tile ? 1 : 0;
        return count;
    }
    // Gives only the down half of a tap, so a test can look at the tile while it is held or
    // release it somewhere else.
    static void Press(const Ref<TileEntity>& tile) {
        engine::ui::EventSystem::Current().PointerDown(tile->bg->Rect().WorldRect().Center());
    }
    static void Release(Vec2 at) { engine::ui::EventSystem::Current().PointerUp(at); }

    TileEvents events;
};

TEST_F(TileEntityTest, InitReadsTheIdAndTheDealtPicture) {
    Settled(3);
    // The stack is added to the data after the first build, so the board is built again to create
    // its tile. Its id starts with a minus sign, which must survive the split at the underscores:
    // "-2_1_1" is layer -2, row 1, column 1.
    data->gachaLevelDataSO.AddKeyAndValues("3_1", {-2, 1, 2});
    ASSERT_TRUE(Build("3_1"));
    // Flat layouts step two columns per tile, so the third tile is 0_0_4.
    const auto tile = Tile("0_0_4");
    EXPECT_EQ(tile->layer, 0);
    EXPECT_EQ(tile->row, 0);
    EXPECT_EQ(tile->column, 4);
    EXPECT_EQ(tile->row_column, "0_4");
    EXPECT_EQ(tile->GetObject().Name(), "0_0_4");
    EXPECT_EQ(tile->tileImageId, BoardTileRandomgenerator::GetImageId("0_0_4"));
    EXPECT_EQ(tile->image->picture, SpriteHolder::instance->GetSprite(std::stoi(tile->tileImageId)));
    const auto stack = Tile("-2_1_1");
    EXPECT_EQ(stack->layer, -2);
    EXPECT_EQ(stack->row, 1);
    EXPECT_EQ(stack->column, 1);
    EXPECT_TRUE(stack->isGachaTile);
    EXPECT_FALSE(stack->text->GetObject().ActiveSelf()) << "the id label is hidden";
    EXPECT_THROW(BoardTileRandomgenerator::GetImageId("7_7_7"), KeyNotFoundError);
}

TEST_F(TileEntityTest, AFreeTileHoldsOneSubscriptionHoweverOftenItIsFreed) {
    Settled(3);
    auto tile = BoardTiles()[0];
    EXPECT_EQ(Subscriptions(*tile), 1);
    // Freeing a tile that is already free must not subscribe it again, or one click would reach it
    // twice.
    tile->SetIfInteractable(true);
    tile->SetIfInteractable(false);
    tile->SetIfInteractable(true);
    EXPECT_EQ(Subscriptions(*tile), 1);
    TapTile(tile);
    EXPECT_EQ(Subscriptions(*tile), 0) << "its own tap unsubscribes it";
    // Lets the flight to the tray finish before the undo; the undo then needs its own 0.3 seconds
    // before the tile listens again.
    Seconds(0.7);
    board->UndoTileEntity(tile);
    Seconds(0.3);
    EXPECT_EQ(Subscriptions(*tile), 1) << "back on the board and free: listening again, once";
}

TEST_F(TileEntityTest, ATileHiddenAndShownAgainListensAndEnlargesAgain) {
    Settled(3);
    auto tile = BoardTiles()[0];
    // Hiding the parent unsubscribes the tile although nobody called SetIfInteractable.
    board->boardParent->SetActive(false);
    EXPECT_EQ(Subscriptions(*tile), 0);
    board->boardParent->SetActive(true);
    // The blocking pass is run again after the board is shown, here without delay, and the frames
    // give its routine time to run. The tile must then be subscribed once and react to a press.
    board->StartRoutine(board->RunBlockingAlgorithmAtADelay(0));
    Frames(2);
    EXPECT_EQ(Subscriptions(*tile), 1);
    Press(tile);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(tile->bg->Rect().LocalScale().x, 1.3f);
}

TEST_F(TileEntityTest, GoldenTilesLoseAPartForEveryTapOfAnotherTile) {
    Settled(9);
    auto tiles = BoardTiles();
    for (int i = 0; i < 3; ++i)
        tiles[i]->SetTileAsGoldenTile();
    // The tap takes tile 0 with its four parts intact and costs the other two golden tiles one
    // part each, from 4 to 3. The effect number equals the parts left after the tap.
    TapTile(tiles[0]);
    EXPECT_EQ(flow->goldenSelected, 1) << "taken with all its parts";
    EXPECT_EQ(tiles[1]->goldenTilePartCount, 3);
    EXPECT_EQ(tiles[2]->goldenTilePartCount, 3);
    EXPECT_FALSE(tiles[0]->isGoldenTile);
    EXPECT_TRUE(tiles[1]->brokenGoldenTileAnimatorTransform->ActiveSelf());
    EXPECT_EQ(tiles[1]->brokenGoldenTileAnimator->GetInteger("BrokenPart"), 3);
    Seconds(0.5);
    EXPECT_FALSE(tiles[1]->brokenGoldenTileAnimatorTransform->ActiveSelf()) << "the break effect hides again";

    // Three taps on plain tiles bring the count from 3 to 0. At that point the golden background
    // is hidden and the overlay has no fill.
    for (int i = 3; i < 6; ++i) {
        TapTile(tiles[i]);
        Seconds(0.1);
    }
    EXPECT_EQ(tiles[1]->goldenTilePartCount, 0);
    EXPECT_FALSE(tiles[1]->IsGoldenTilePartExist());
    EXPECT_FALSE(tiles[1]->goldenBGOverlay->GetObject().ActiveSelf());
    EXPECT_EQ(tiles[1]->goldenOverlay->fillAmount, 0);
    // The tile can still be tapped, but without parts it is an ordinary tile, so the golden count
    // stays at 1.
    TapTile(tiles[1]);
    EXPECT_EQ(flow->goldenSelected, 1) << "no parts left: not collected";
}

TEST_F(TileEntityTest, TheGoldenLookFollowsThePartsLeft) {
    Settled(3);
    auto tile = BoardTiles()[0];
    tile->SetTileAsGoldenTile();
    EXPECT_EQ(tile->goldenBGOverlay->picture, "art/tile/golden_stage_4");
    EXPECT_EQ(tile->goldenOverlay->fillAmount, 1);
    EXPECT_EQ(tile->goldenOverlay->picture, SpriteHolder::instance->GetGoldenSprite(std::stoi(tile->tileImageId)));
    // Set directly to 3, so that a single tap elsewhere leaves 2 of 4 parts: background stage 2
    // and an overlay filled to 2 / 4 = 0.5.
    tile->goldenTilePartCount = 3;
    TapTile(BoardTiles()[1]);
    EXPECT_EQ(tile->brokenGoldenTileAnimator->GetInteger("BrokenPart"), 2) << "3 parts left: effect 2";
    EXPECT_EQ(tile->goldenBGOverlay->picture, "art/tile/golden_stage_2");
    EXPECT_FLOAT_EQ(tile->goldenOverlay->fillAmount, 0.5f);
}

TEST_F(TileEntityTest, APressEnlargesUnlessTheTrayIsFullAndAReleaseElsewhereIsNoTap) {
    Settled(6);
    auto tiles = BoardTiles();
    // Six in the tray still leaves the press its enlargement; the count of 7 further down is where
    // it stops.
    flow->trayCount = 6;
    Press(tiles[0]);
    EXPECT_EQ(events.down, 1);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(tiles[0]->bg->Rect().LocalScale().x, 1.3f);
    // Released over another tile: no tap; the pressed tile shrinks back when the pointer is lifted.
    Release(tiles[1]->bg->Rect().WorldRect().Center());
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_MOUSE_POINTER_UP);
    Seconds(0.2);
    // The press was announced, but a release over another tile raises no pointer-up event for
    // either of them and selects nothing.
    EXPECT_EQ(events.up, 0);
    EXPECT_TRUE(flow->selected.empty());
    EXPECT_FLOAT_EQ(tiles[0]->bg->Rect().LocalScale().x, 1.0f);

    flow->trayCount = 7;
    TapTile(tiles[2]);
    Seconds(0.2);
    // With a full tray the press and release are still announced. Only the enlargement and the
    // selection are withheld, and the tile stays free for a later tap.
    EXPECT_EQ(events.down, 2);
    EXPECT_EQ(events.up, 1);
    EXPECT_FLOAT_EQ(tiles[2]->bg->Rect().LocalScale().x, 1.0f) << "no enlargement with seven in the tray";
    EXPECT_TRUE(flow->selected.empty()) << "the tap is refused";
    EXPECT_TRUE(tiles[2]->isInteractable);

    // The count of 7 is taken away first, so that only the power-up flag can be the reason for the
    // refusal.
    flow->trayCount = -1;
    flow->powerUpInAction = true;
    TapTile(tiles[2]);
    EXPECT_TRUE(flow->selected.empty()) << "refused while a power-up acts";
}

TEST_F(TileEntityTest, ACoveredTileIgnoresPressAndTap) {
    AddLayout("3_1", {{0, 4, 4}, {1, 8, 8}, {1, 8, 10}});
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    auto covered = Tile("0_4_4");
    // The tile is closed directly, so the test does not depend on how the layers above overlap it.
    covered->SetIfInteractable(false);
    TapTile(covered);
    EXPECT_EQ(events.down, 0);
    EXPECT_TRUE(flow->selected.empty());
}

TEST_F(TileEntityTest, EveryAcceptedTapAnnouncesItsLandingOnce) {
    Settled(6);
    // The flow leaves tapped tiles where they are, so the test can steer each flight itself.
    flow->takeIntoTray = false;
    auto tiles = BoardTiles();
    auto tray = flow->trayObject;
    // The tap comes first because an accepted tap is what owes a landing. The tile is then moved
    // under the tray at its present world position, so that its flight starts from where it was
    // seen.
    auto fly = [&](const Ref<TileEntity>& tile) {
        TapTile(tile);
        tile->SetPositionForMovingToBottomCollection(tray, tile->Rect().WorldPosition());
    };

    // Retargeted while flying, with and without announcing again.
    fly(tiles[0]);
    tiles[0]->TweenAnchoredPosition({0, 0}, true);
    Frames(3);
    tiles[0]->TweenAnchoredPosition({160, 0}, true);
    Frames(3);
    // The last target asks for no announcement, yet the landing owed since the tap must still be
    // told, and only once although two earlier targets asked for it. The tile ends at the last
    // target, 320.
    tiles[0]->TweenAnchoredPosition({320, 0}, false);
    Seconds(1.5);
    EXPECT_EQ(events.landed.size(), 1u);
    EXPECT_EQ(tiles[0]->Rect().AnchoredPosition(), (Vec2{320, 0}));
    EXPECT_FALSE(tiles[0]->isTileAnimating);

    // A flight of no length, and a later shift of a landed tile, which announces nothing.
    fly(tiles[1]);
    // Target and position are the same, so there is nothing to animate. The landing still comes,
    // but one frame later, so a listener does not run in the middle of the caller's work.
    tiles[1]->TweenAnchoredPosition(tiles[1]->Rect().AnchoredPosition(), true);
    EXPECT_EQ(events.landed.size(), 1u) << "not inside the call";
    Frames(1);
    EXPECT_EQ(events.landed.size(), 2u);
    // This tile has paid its landing already, so moving it along the tray leaves the count at 2.
    tiles[1]->TweenAnchoredPosition({480, 0}, false);
    Seconds(1);
    EXPECT_EQ(events.landed.size(), 2u);

    // Cleared in a triple before it landed.
    fly(tiles[2]);
    tiles[2]->TweenAnchoredPosition({640, 0}, true);
    Frames(2);
    // The tile is removed two frames into its flight and will not arrive, so its removal has to
    // pay the landing. Without that, a listener waiting for one landing per tap would wait for
    // good.
    tiles[2]->ShrinkAndDestroy();
    Seconds(0.5);
    EXPECT_EQ(events.landed.size(), 3u);
    EXPECT_FALSE(tiles[2]);
    // The event carries the picture id, not the tile's own id.
    EXPECT_EQ(events.landed.back(), BoardTileRandomgenerator::GetImageId("0_0_4"));
}

TEST_F(TileEntityTest, UndoPutsABoardTileBackAmongItsLayerByRow) {
    AddLayout("3_1", {{0, 0, 0}, {0, 2, 2}, {0, 6, 6}, {0, 4, 8}, {0, 10, 0}, {0, 10, 4}});
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(1.1);
    auto tile = Tile("0_4_8");
    TapTile(tile);
    Seconds(0.7);
    board->UndoTileEntity(tile);
    Seconds(0.3);
    // Rows in child order were 0, 2, 6, 10, 10 without it; it takes the index of the row-2 tile.
    EXPECT_EQ(tile->GetObject().SiblingIndex(), 1);
    // Each grid step is 80 units and rows go down: column 8 gives 640 and row 4 gives -320.
    EXPECT_EQ(tile->Rect().AnchoredPosition(), (Vec2{640, -320}));
    EXPECT_FALSE(tile->isUndoing);
}

TEST_F(TileEntityTest, TilesInAReturnStackStepUpToTwiceTheOffset) {
    Settled(6);
    auto tiles = BoardTiles();
    for (const auto& tile : tiles)
        TapTile(tile);
    Seconds(0.7);
    auto stack = board->return3TileList[2]->GetObjectRef();
    // The last argument is the place in the stack. Each place lifts the tile by 15 up to the
    // third, so places 0 to 3 stand at 0, 15, 30 and 30.
    for (int i = 0; i < 4; ++i)
        tiles[i]->SetPositionForMovingToReturn3Parent(stack, {0, 0}, i);
    Seconds(0.5);
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i)
        heights.push_back(tiles[i]->Rect().AnchoredPosition().y);
    EXPECT_THAT(heights, ::testing::ElementsAre(0, 15, 30, 30));
    // The remembered position is the one passed in, without the lift of 30 that the tile shows.
    EXPECT_EQ(tiles[3]->anchoredPositionInBoard, (Vec2{0, 0}));
}

TEST_F(TileEntityTest, ATapDuringTheDropInStillKnowsWhereToGoBack) {
    AddFlatLayout("3_1", 3);
    Open();
    ASSERT_TRUE(Build("3_1"));
    Seconds(0.3);
    auto tile = BoardTiles()[0];
    // Read during the drop-in and before the tap, this must already be the final place on the
    // board and not the point the falling tile has reached.
    const auto home = tile->globalPositionInBoard;
    // The tile is freed by hand because the drop-in is still running.
    tile->SetIfInteractable(true);
    TapTile(tile);
    ASSERT_EQ(flow->selected.size(), 1u);
    Seconds(0.7);
    board->UndoTileEntity(tile);
    Seconds(0.3);
    EXPECT_NEAR(tile->Rect().WorldPosition().x, home.x, 0.01);
    EXPECT_NEAR(tile->Rect().WorldPosition().y, home.y, 0.01);
    EXPECT_EQ(tile->Rect().AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TileEntityTest, ATapDuringTheMixerFlightTakesTheNewPictureAtOnce) {
    Settled(6);
    auto tile = BoardTiles()[0];
    // Every id gets the same picture, so the expected result is known whichever tile is looked at.
    for (auto& [id, picture] : BoardTileRandomgenerator::tileImageIdDictionAry)
        picture = "5";
    tile->ShuffleTile();
    // Two frames leave the mixer's flight under way when the tap comes.
    Frames(2);
    tile->SetIfInteractable(true);
    TapTile(tile);
    EXPECT_EQ(flow->selected.back(), "5") << "the tray gets the picture the tile now shows";
    EXPECT_EQ(tile->tileImageId, "5");
    // Waits long enough for a leftover step of the mixer's flight to show itself by moving the
    // tile out of the tray.
    Seconds(1.5);
    EXPECT_EQ(tile->GetObject().Parent(), flow->trayObject) << "the mixer's way back no longer pulls it";
}

}  // namespace
}  // namespace Quillon
