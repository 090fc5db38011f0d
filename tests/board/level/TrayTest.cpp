/*
 * Drives a level through taps, undo, super undo and the mixer, and checks the tray's order,
 * landings, triples and charges. A tapped tile counts in the tray at once although it is still
 * flying, so the waits between actions decide whether a test meets a tile in the air or a landed
 * one. Refused actions are proved by what stays the same: the balance and the tray count.
 * ExpectTrayConsistent is called between steps to confirm that the tray's separate records still
 * match.
 */
#include "board/level/LevelFixture.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon::testing {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::QuillEventHandler;

// Counts the landings announced on the bus.
class LandingCounter : public engine::Component {
public:
    void OnLanding(const EventSystem::Payload&) { ++landings; }
    int landings = 0;
};

class TrayTest : public LevelFixture {
protected:
    // The density and layout must be in place before Play, which deals from them. The listener
    // joins after Play, so the counter sees only landings from then on. PlayFlat(9, 3) gives nine
    // uncovered tiles with three pictures, three tiles of each.
    void PlayFlat(int tiles, int pictures, int level = 12) {
        SetDensity(pictures);
        AddFlatLayout(std::to_string(level) + "_0", tiles);
        Play(level);
        counter = engine::Object::Create("LandingCounter")->Add<LandingCounter>();
        QuillEventHandler::AddListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION,
                                       {counter.Get(), &LandingCounter::OnLanding});
    }
    engine::Ref<LandingCounter> counter;
};

TEST_F(TrayTest, ATileGoesRightAfterTheLastTileOfItsPicture) {
    PlayFlat(9, 3);
    auto three = DistinctFreeTiles(3);
    // Fatal on failure, because the lines below index all three entries.
    ASSERT_EQ(three.size(), 3u);
    for (auto& tile : three)
        TapTile(tile);
    Seconds(1);
    std::string a = three[0]->tileImageId, b = three[1]->tileImageId, c = three[2]->tileImageId;
    // The tray holds a, b, c. The second b goes in at slot 2 and pushes c to slot 3, which gives
    // a, b, b, c.
    TapTile(FreeTileShowing(b));
    Seconds(1);
    EXPECT_EQ(flow->bottomCollection, (std::vector<std::string>{a, b, b, c}));
    // The order in the list is not enough: each view must also have come to rest at the point of
    // its slot.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(flow->bottomCollectionTiles[i]->Rect().AnchoredPosition(),
                  GamePlayManager::GetDestinationPointInBottomCollectionsBar(i));
    ExpectTrayConsistent();
}

TEST_F(TrayTest, TapsInOneFrameEachLandOnceAndTheTrayAgreesWithTheLandedList) {
    PlayFlat(12, 3);
    // Every free tile in the same frame: the tray takes seven, later flights retarget earlier ones, and
    // triples form while tiles of the same picture are still in the air.
    int tapped = 0;
    // The list of free tiles is taken once, before the first tap, so it still offers tiles after
    // the tray is full.
    for (auto& tile : FreeTiles()) {
        auto before = flow->BottomCollectionTileCount();
        TapTile(tile);
        // A refused tap leaves the count unchanged, so tapped holds accepted taps only.
        tapped += flow->BottomCollectionTileCount() > before ? 1 : 0;
        ExpectTrayConsistent();
    }
    // Checked after each single frame, so a disagreement that lasts just a moment in mid-flight is
    // caught too.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ExpectTrayConsistent();
    }
    EXPECT_EQ(flow->PendingLandingCount(), 0);
    // Equality covers both errors: a retargeted flight that lands twice and one that never lands.
    EXPECT_EQ(counter->landings, tapped);
    EXPECT_LE(flow->BottomCollectionTileCount(), 7);
    // Three of one picture would have cleared, so two is the most that can remain.
    for (auto& picture : flow->bottomCollection)
        EXPECT_LT(std::count(flow->bottomCollection.begin(), flow->bottomCollection.end(), picture), 3);
}

TEST_F(TrayTest, ThreeAlikeClearAndTheRestCloseUp) {
    PlayFlat(9, 3);
    auto three = DistinctFreeTiles(2);
    TapTile(three[0]);
    TapTile(three[1]);
    Seconds(1);
    std::string a = three[0]->tileImageId;
    int effects = 0;
    struct Sink : engine::Component {
        void On(const EventSystem::Payload& arg) { slot = std::any_cast<int>(arg); }
        // Starts at -1 because 0 is the slot expected below; without that, a missing event would
        // look like a correct one.
        int slot = -1;
    };
    auto sink = engine::Object::Create("Sink")->Add<Sink>();
    QuillEventHandler::AddListener(EventID::EVENT_PLAY_MATCH3_EFFECTS, {sink.Get(), &Sink::On});
    // Both taps fall in one frame. The tray becomes a, a, a, b, so the triple begins at slot 0 and
    // b closes up from slot 3 to slot 0.
    TapTile(FreeTileShowing(a));
    TapTile(FreeTileShowing(a));
    Seconds(1.5);
    (void)effects;
    EXPECT_EQ(sink->slot, 0);
    EXPECT_EQ(flow->bottomCollection, (std::vector<std::string>{three[1]->tileImageId}));
    EXPECT_EQ(flow->bottomCollectionTiles[0]->Rect().AnchoredPosition(),
              GamePlayManager::GetDestinationPointInBottomCollectionsBar(0));
    // The undo history is empty although the other picture's tile still lies in the tray.
    EXPECT_TRUE(flow->undoTracker.empty());
    ExpectTrayConsistent();
}

TEST_F(TrayTest, UndoChecksItsTileBeforeItChargesAndHoldsTapsWhileTheTileFliesBack) {
    PlayFlat(9, 3);
    // Two units, so that the one successful undo leaves 1 and a charge for a refused one would
    // show.
    SetBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 2);
    // Nothing to undo: nothing paid.
    flow->OnClickUndo();
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 2);

    auto tiles = DistinctFreeTiles(2);
    TapTile(tiles[0]);
    // Still flying: refused, unpaid.
    flow->OnClickUndo();
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 2);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 1);
    Seconds(1);

    flow->OnClickUndo();
    // Charge and removal both happen at the click, before the tile has flown back to the board.
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 1);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
    // While it travels back, a tap on another tile is refused.
    TapTile(tiles[1]);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
    Seconds(1);
    EXPECT_TRUE(tiles[0]->isInteractable) << "free again once it is back";
    TapTile(tiles[1]);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 1);
    ExpectTrayConsistent();
}

TEST_F(TrayTest, UndoNeverReachesATileClearedInATriple) {
    PlayFlat(9, 3);
    SetBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 3);
    auto first = FreeTiles().front();
    std::string a = first->tileImageId;
    TapTile(first);
    Seconds(1);
    TapTile(FreeTileShowing(a));
    Seconds(1);
    TapTile(FreeTileShowing(a));
    // The third lands and clears the triple; an undo in the same moment finds nothing and pays nothing.
    for (int i = 0; i < 60 && flow->PendingLandingCount() > 0; ++i)
        Frames(1);
    // One more frame after the last landing gives the triple time to clear before the undo is
    // tried.
    Frames(1);
    flow->OnClickUndo();
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 3);
    Seconds(1);
    EXPECT_TRUE(flow->bottomCollection.empty());
    ExpectTrayConsistent();
}

TEST_F(TrayTest, SuperUndoIsRefusedUnpaidWhileATrayTileFlies) {
    PlayFlat(9, 3);
    SetBalance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, 1);
    auto tiles = DistinctFreeTiles(3);
    TapTile(tiles[0]);
    Seconds(1);
    // The first tile has landed and this one is in the air; a single flying tile is enough to
    // refuse the whole super undo.
    TapTile(tiles[1]);
    flow->OnCkickRetur3();
    EXPECT_EQ(Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID), 1);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 2);
    Seconds(1);
    flow->OnCkickRetur3();
    EXPECT_EQ(Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID), 0);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
    // The returned tiles take no tap until they are in their stacks, then they are free.
    TapTile(tiles[2]);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
    Seconds(1);
    // Summed over the stacks, so the test does not depend on which stack each of the two tiles
    // went to.
    int inReturnStacks = 0;
    for (auto& stack : board->return3Parent->Children())
        inReturnStacks += stack->ChildCount();
    EXPECT_EQ(inReturnStacks, 2);
    ExpectTrayConsistent();
}

TEST_F(TrayTest, TheMixerHoldsTapsForItsWholeFlight) {
    PlayFlat(9, 3);
    SetBalance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, 2);
    flow->OnClickShuffle();
    EXPECT_EQ(Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID), 1);
    flow->OnClickShuffle();
    EXPECT_EQ(Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID), 1) << "a second mixer at once is refused";
    // 0.9 s lies between the end of the cool-down and the end of the flight, the only span in
    // which the flight alone must hold the tap.
    Seconds(0.9);
    // Past the 0.75 s cool-down the tiles are still on their way back: a tap would pull one two ways.
    TapTile(FreeTiles().front());
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
    Seconds(1);
    TapTile(FreeTiles().front());
    EXPECT_EQ(flow->BottomCollectionTileCount(), 1);
}

TEST_F(TrayTest, AButtonShowsThePriceWhenCoinsExactlyReachIt) {
    PlayFlat(9, 3, 12);
    auto undo = GamePlayScreen::Instance->GetObject().FindDeep("undo")->Get<PowerupEntity>();
    // In each case exactly one of the two holders is visible. Owned units show their number; with
    // none, 20 or more coins show the price and 19 show "Ad". The text is compared only where the
    // count holder is up.
    struct Case {
        int owned, coins;
        bool count, price;
        const char* text;
    };
    for (auto c : {Case{2, 0, true, false, "2"}, Case{0, 20, false, true, ""}, Case{0, 21, false, true, ""},
                   Case{0, 19, true, false, "Ad"}}) {
        SetBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, c.owned);
        SetCoins(c.coins);
        flow->powerupsViewController->RefreshPowerups();
        EXPECT_EQ(undo->powerupsCountHolder->ActiveSelf(), c.count) << c.coins;
        EXPECT_EQ(undo->powerupCostHolder->ActiveSelf(), c.price) << c.coins;
        if (c.count) {
            EXPECT_EQ(undo->powerupsCountText->Text(), c.text);
        }
    }
    // This is the price that the cases sit around: 19 is one short, 20 reaches it exactly and 21
    // passes it.
    EXPECT_EQ(undo->powerupsCostText->Text(), "20");
}

}  // namespace
}  // namespace Quillon::testing
