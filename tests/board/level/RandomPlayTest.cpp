// A long seeded run of fast random play: taps, several in one frame, power-ups at any moment, continues
// and new levels. After every step the tray's views agree and no tile is lost or doubled; whenever play
// comes to rest, the board is either playable (a free tile and room in the tray) or ended (the continue
// screen or the level-complete window is up).

#include <map>

#include "board/level/LevelFixture.h"

namespace Quillon::testing {
namespace {

class RandomPlayTest : public LevelFixture {
protected:
    // Tiles of each picture still in the level: on the board, in the stacks, return stacks and tray. The
    // dealt picture is counted, which a tile on its mixer flight shows only when it reaches the centre.
    std::map<std::string, int> PictureCounts() const {
        std::map<std::string, int> counts;
        for (auto& tile : PlayTiles())
            ++counts[BoardTileRandomgenerator::GetImageId(tile->tileId)];
        for (auto& tile : flow->bottomCollectionTiles)
            if (tile) ++counts[BoardTileRandomgenerator::GetImageId(tile->tileId)];
        // Tiles on their undo flight are still under the tray's container, and no longer in the tray.
        for (auto& tile : flow->bottomCollectionParent->GetAllInChildren<TileEntity>())
            if (tile->isUndoing) ++counts[BoardTileRandomgenerator::GetImageId(tile->tileId)];
        return counts;
    }

    void ExpectWhole(int step) const {
        if (!flow) return;  // the level has ended and its window is gone
        ExpectTrayConsistent();
        ASSERT_LE(flow->BottomCollectionTileCount(), 7) << "step " << step;
        for (auto& [picture, count] : PictureCounts())
            ASSERT_EQ(count % 3, 0) << "picture " << picture << " at step " << step;
    }

    bool Ended() const {
        Window current = manager->GetCurrentScreen();
        return current == Window::GameOverScreen || current == Window::OutOfSpaceScreen;
    }

    // Quiet for a while, then: playable or ended.
    void ExpectPlayableOrEnded(int step) {
        Seconds(2.5);
        if (!flow) return;
        if (Ended()) return;
        ASSERT_EQ(manager->GetCurrentScreen(), Window::Gameplay) << "step " << step;
        ASSERT_FALSE(flow->IsOutOfSpacePending()) << "a full tray without its popup at step " << step;
        ASSERT_EQ(flow->PendingLandingCount(), 0) << "step " << step;
        ASSERT_LT(flow->BottomCollectionTileCount(), 7) << "step " << step;
        ASSERT_FALSE(FreeTiles().empty()) << "nothing to tap at step " << step;
        ASSERT_FALSE(flow->IsAnyPowerUpInAction()) << "step " << step;
        ExpectWhole(step);
    }
};

TEST_F(RandomPlayTest, TenThousandFastTapsAndPowerUpsNeverLeaveABoardThatIsNeitherPlayableNorEnded) {
    engine::Random::Shared() = engine::Random(20261229);
    engine::Random chance(7);
    SetDensity(7);
    for (int level = 1; level <= 60; ++level) {
        AddLayeredLayout(std::to_string(level) + "_0");
        if (level % 3 == 0) AddFlatLayout(std::to_string(level) + "_1", 12);
        if (level % 2 == 0) data->gachaLevelDataSO.AddKeyAndValues(std::to_string(level) + "_0", {-1, 3, 3});
    }
    Play(5, GameType::LevelMatch, 100000);
    for (auto item : {PlayerResourceManager::UNDO_POWERUP_ITEM_ID, PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID,
                      PlayerResourceManager::RETUR3_POWERUP_ITEM_ID})
        SetBalance(item, 5000);

    int levelsWon = 0, continues = 0;
    for (int step = 0; step < 10000; ++step) {
        Window current = manager->GetCurrentScreen();
        if (current == Window::GameOverScreen || !flow) {
            levelsWon += current == Window::GameOverScreen ? 1 : 0;
            // As the level-complete window's Continue does: once it is up, the next level opens.
            Settle();
            Open(Window::Gameplay, ScreenType::Replace);
            Settle();
            Frames(90);
            flow = GamePlayManager::instance;
            board = BoardManager::instance;
            continue;
        }
        if (current == Window::OutOfSpaceScreen && OutOfSpaceScreen::Instance) {
            ++continues;
            if (chance.Range(0, 2) == 0)
                flow->OnClickReturn3(true);
            else
                flow->OnFreePlayOn(true);
            manager->CloseLastAdditiveScreen();
            Frames(chance.Range(1, 30));
            ExpectWhole(step);
            continue;
        }
        int action = chance.Range(0, 100);
        if (action < 70) {
            // One to three taps in the same frame on free tiles.
            auto free = FreeTiles();
            int taps = chance.Range(1, 4);
            for (int t = 0; t < taps && !free.empty(); ++t)
                TapTile(free[chance.Range(0, static_cast<int>(free.size()))]);
        } else if (action < 80) {
            flow->OnClickUndo();
        } else if (action < 88) {
            flow->OnCkickRetur3();
        } else if (action < 94) {
            flow->OnClickShuffle();
        } else {
            Frames(chance.Range(10, 60));
        }
        ExpectWhole(step);
        if (::testing::Test::HasFatalFailure()) return;
        Frames(chance.Range(0, 8));
        ExpectWhole(step);
        if (::testing::Test::HasFatalFailure()) return;
        if (step % 97 == 0) {
            ExpectPlayableOrEnded(step);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    EXPECT_GT(levelsWon, 0);
    EXPECT_GT(continues, 0);
    EXPECT_EQ(engine::World::ErrorCount(), 0);
}

}  // namespace
}  // namespace Quillon::testing
