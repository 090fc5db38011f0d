/*
 * Gives the level tests a playable board and the tools to act on it. A test adds layouts and,
 * where needed, sets the density, then calls Play, which creates the managers, opens the window
 * and fills in flow and board. After that it taps tiles through the real hit test, runs frames,
 * and reads the tray, the screens and the recorded service calls. Layouts and curves have to be
 * ready before Play, and the tile helpers work only after it. Statics are wiped both before and
 * after a test, since they outlive the world.
 */
#pragma once

// A fresh world with the gameplay window as the game opens it: the window manager on a canvas, the
// level data of the test's own behind the grid and curve managers, the coverage rule and tile pictures,
// the player's resources, and the gameplay window's real template. The continue screen and the
// level-complete screen are plain stand-ins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/build/BoardManager.h"
#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/grid/GridManager.h"
#include "board/hud/GamePlayScreen.h"
#include "board/level/GamePlayManager.h"
#include "board/level/LevelServices.h"
#include "board/level/PlayOnCoins.h"
#include "board/powerups/PowerupEntity.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "board/powerups/PowerupsViewController.h"
#include "board/rules/GridSO.h"
#include "board/rules/LevelData.h"
#include "board/screens/OutOfSpaceScreen.h"
#include "board/tiles/BlockingAlgo.h"
#include "board/tiles/BoardTemplates.h"
#include "board/tiles/BoardTileRandomgenerator.h"
#include "board/tiles/SpriteHolder.h"
#include "board/tiles/TileEntity.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/save/PlayerDataFile.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {

class LevelFixture : public FrameworkFixture, public WindowsWorld {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Runs before the world starts, so the new managers do not meet instances or listeners
        // left by an earlier test.
        ResetStatics();
        StartWorld();
        engine::ui::EventSystem::Current().Reset();
        RegisterBoardTemplates();
        RegisterWindowTemplate(Window::Gameplay, GamePlayScreenTemplate);
        RegisterWindowTemplate(Window::OutOfSpaceScreen, [](engine::Ref<engine::Object> parent) {
            return kit::Screen<OutOfSpaceScreen>(parent, {.name = "OutOfSpaceScreen"})->GetObjectRef();
        });
        for (Window popup : {Window::MiniStore, Window::HowToPlayPopup, Window::ExitConfirmationPopup})
            RegisterWindowTemplate(popup, [popup](engine::Ref<engine::Object> parent) {
                // The popup is captured by value because the template is called long after the
                // loop variable is gone.
                return kit::Popup<TestPopup>(
                           parent,
                           {.title = WindowName(popup), .close = &TestPopup::OnCloseClick, .name = WindowName(popup)})
                    ->GetObjectRef();
            });
        data = std::make_shared<LevelData>();
        data->gridSO = GridSO::AllAnchors();
        // Each curve gets sixty entries of {3, 0}, which deals three different pictures unless
        // SetDensity changes it. All curves must have the same length, because SetDensity walks
        // them with a single index.
        for (int i = 0; i < 60; ++i) {
            data->curves.difficultyCurveForMainLevels.AddValue({3, 0});
            for (auto& gear : data->curves.difficultyCurveListForSubLevels)
                gear.AddValue({3, 0});
            data->curves.dailyPuzzleDifficultyCurveSO.AddValue({3, 0});
            data->curves.levelToDifficultyCurveMapperSO.AddValue(0);
        }
        LevelServices::Stand() = {};
        // Has to follow the reset above, which would otherwise wipe the flag. Count depends on the
        // calls recorded from here on.
        LevelServices::Stand().recording = true;
        // Every power-up tutorial seen, unless a test wants one.
        for (auto type : {PowerUpType::Undo, PowerUpType::Mixer, PowerUpType::Super_Undo})
            PlayerPrefWrapper::SetPlayerPrefsBool(PowerupTutorialHandler::PreferenceKey(type), true);
        PowerupTutorialHandler::SetTutorialStates();
    }

    void TearDown() override {
        // The world goes first, so any static its components change while they are torn down is
        // still cleared by ResetStatics below.
        StopWorld();
        engine::ui::EventSystem::Current().Reset();
        ResetStatics();
        LevelServices::Stand() = {};
        FrameworkFixture::TearDown();
    }

    static void ResetStatics() {
        EventSystem::QuillEventHandler::CleanUpTable();
        PlayerResourceManager::StoreInventory.clear();
        PlayerResourceManager::onStoreGiveCallback.Clear();
        PlayerResourceManager::Instance.Reset();
        PlayerDataManager::instance.Reset();
        PlayerDataManager::m_isPlayerDataLoaded = false;
        PlayerDataFile::inventoryOwner = nullptr;
        GamePlayManager::instance.Reset();
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        GlobalVariables::HighestUnlockedLevel = 1;
        // The key repeats the level number with board 0, "1_0" for level 1. Play sets the two
        // together in the same form.
        GlobalVariables::HighestUnlockedLevelKey = "1_0";
        GlobalVariables::CurrentSelectedLevelIndex = 0;
        GlobalVariables::CurrentSelectedLevelKey.clear();
        GlobalVariables::userCountry.clear();
        GlobalVariables::goldenTileImageId.clear();
        GlobalVariables::gameResult = GameResult::Lose;
        GlobalVariables::outOfType = OutOfType::OutOfSpace;
        GlobalVariables::showMiniStore = true;
    }

    // Every board is dealt with `pictures` different pictures.
    void SetDensity(int pictures) {
        // Call this before Play, which hands the curves manager a copy of the curves; a later
        // change would not reach it. The number is stored in one byte, so it must stay below 256.
        for (int i = 0; i < data->curves.difficultyCurveForMainLevels.Count(); ++i) {
            DifficultyCurve curve{static_cast<std::uint8_t>(pictures), 0};
            data->curves.difficultyCurveForMainLevels.UpdateValueAtIndex(i, curve);
            for (auto& gear : data->curves.difficultyCurveListForSubLevels)
                gear.UpdateValueAtIndex(i, curve);
            data->curves.dailyPuzzleDifficultyCurveSO.UpdateValueAtIndex(i, curve);
        }
    }
    // Free tiles showing `count` different pictures, one of each.
    std::vector<engine::Ref<TileEntity>> DistinctFreeTiles(int count) const {
        std::vector<engine::Ref<TileEntity>> picked;
        // Tiles are taken in the order FreeTiles gives them. When fewer than `count` pictures are
        // free the result is shorter, so callers check its size before using it.
        for (auto& tile : FreeTiles()) {
            bool seen = false;
            for (auto& p : picked)
                seen = seen || p->tileImageId == tile->tileImageId;
            if (!seen && static_cast<int>(picked.size()) < count) picked.push_back(tile);
        }
        return picked;
    }

    // A layout under `key`: each {layer, row, column}.
    struct Cell {
        int layer, row, column;
    };
    void AddLayout(const std::string& key, const std::vector<Cell>& cells) {
        LevelDataSO::Placements placements;
        for (const auto& cell : cells)
            placements.push_back({static_cast<std::uint8_t>(cell.layer),
                                  data->gridSO.GetByteIndex(GridSO::Address(cell.row, cell.column))});
        // The same placements go under the key in both tables, so one layout serves a level game
        // and a daily puzzle. No stacks are added, so every tile comes from the cells.
        data->normalLeveldataSO.AddKeyAndValues(key, placements);
        data->dailyPuzzleLeveldataSO.AddKeyAndValues(key, placements);
    }
    // `count` free tiles on one layer, two cells apart.
    void AddFlatLayout(const std::string& key, int count) {
        std::vector<Cell> cells;
        // Rows hold six tiles, and the step of two keeps neighbours from overlapping. Index 8, for
        // example, lands at row 2, column 4, and 27 tiles end at row 8, column 4.
        for (int i = 0; i < count; ++i)
            cells.push_back({0, (i / 6) * 2, (i % 6) * 2});
        AddLayout(key, cells);
    }
    // Three layers of overlapping tiles, a shape like the shipped levels.
    void AddLayeredLayout(const std::string& key) {
        // The layers hold 24, 15 and 3 tiles, 42 in all, which is a multiple of three. Each layer
        // is shifted by one cell against the one below, so the tile at row 1, column 1 lies over
        // the four at rows 0 and 2, columns 0 and 2.
        std::vector<Cell> cells;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c)
                cells.push_back({0, r * 2, c * 2});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                cells.push_back({1, r * 2 + 1, c * 2 + 1});
        for (int c = 0; c < 3; ++c)
            cells.push_back({2, 2, c * 2 + 2});
        AddLayout(key, cells);
    }

    // The managers of the persistent scene, the player's data, then the gameplay window for `level`.
    void Play(int level, GameType type = GameType::LevelMatch, int coins = 100) {
        {
            // The guard covers the whole block, so the grid and curves managers have their data
            // before construction ends. The grid manager shares the fixture's level data, while
            // the curves manager gets its own copy.
            engine::Construction construction;
            auto services = engine::Object::Create("LevelServices");
            auto grid = services->Add<GridManager>();
            grid->levelData = data;
            auto curvesManager = services->Add<DifficultyCurvesManager>();
            curvesManager->curves = std::make_shared<DifficultyCurveSet>(data->curves);
            services->Add<BlockingAlgo>();
            services->Add<SpriteHolder>();
            services->Add<PlayerResourceManager>();
            services->Add<PlayerDataManager>();
        }
        // Lets the managers start before SetCoins uses the resource manager's instance.
        Frames(2);
        // A level game opens the highest unlocked level, so this must be set before the window
        // opens. A daily puzzle goes by CurrentDailyPuzzleKey, which the test sets itself before
        // calling Play.
        GlobalVariables::HighestUnlockedLevel = level;
        GlobalVariables::HighestUnlockedLevelKey = std::to_string(level) + "_0";
        GlobalVariables::SelectedGameType = type;
        SetCoins(coins);
        Open(Window::Gameplay, ScreenType::Replace);
        Settle();
        // The board has dropped in and settled.
        Frames(90);
        // Taken only now because the window creates both. When a board cannot be built the game
        // goes back home, and the test should then look at manager instead.
        flow = GamePlayManager::instance;
        board = BoardManager::instance;
    }

    static void SetCoins(int coins) {
        // The balance is read once, so only one of the two branches can run. From 100 to 60, for
        // example, it deducts 40.
        int now = PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID);
        if (now > coins) PlayerResourceManager::Instance->DeductCoins(now - coins);
        if (now < coins) PlayerResourceManager::Instance->AddCoins(coins - now);
    }
    static int Balance(const std::string& item) { return PlayerResourceManager::GetBalance(item); }
    static void SetBalance(const std::string& item, int count) {
        // The balance is read again after each Take, and whatever is still missing is then given
        // in one go.
        while (Balance(item) > count)
            PlayerResourceManager::Take(item);
        if (Balance(item) < count) PlayerResourceManager::Give(item, count - Balance(item));
    }

    // Every tile still on the board, in the stacks or in the return stacks.
    std::vector<engine::Ref<TileEntity>> PlayTiles() const {
        // Tiles in the tray are left out, so an empty result means the board has been cleared even
        // if the tray still holds some.
        std::vector<engine::Ref<TileEntity>> tiles;
        for (auto parent : {board->boardParent, board->gachaParent, board->return3Parent})
            for (auto& tile : parent->GetAllInChildren<TileEntity>())
                tiles.push_back(tile);
        return tiles;
    }
    std::vector<engine::Ref<TileEntity>> FreeTiles() const {
        std::vector<engine::Ref<TileEntity>> free;
        for (auto& tile : PlayTiles())
            if (tile->isInteractable) free.push_back(tile);
        return free;
    }
    engine::Ref<TileEntity> FreeTileShowing(const std::string& picture) const {
        for (auto& tile : FreeTiles())
            if (tile->tileImageId == picture) return tile;
        // An empty reference means no free tile shows the picture, and callers test for that.
        return {};
    }
    // A press and release in the middle of the tile's body, through the hit test.
    static void TapTile(const engine::Ref<TileEntity>& tile) {
        // The point is worked out once, so the release hits the same spot even if the press moves
        // or scales the tile. Whatever lies on top at that point receives the tap.
        const auto at = tile->bg->Rect().WorldRect().Center();
        engine::ui::EventSystem::Current().PointerDown(at);
        engine::ui::EventSystem::Current().PointerUp(at);
    }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The tray's four views agree: every tray tile is either landed (its picture in the landed list) or
    // still on its flight, and the pictures match the tiles.
    void ExpectTrayConsistent() const {
        // The sizes must match before the loop, which uses one index for both lists. A failure
        // here ends only this helper, not the test that called it.
        ASSERT_EQ(flow->bottomCollection.size(), flow->bottomCollectionTiles.size());
        for (std::size_t i = 0; i < flow->bottomCollection.size(); ++i) {
            ASSERT_TRUE(flow->bottomCollectionTiles[i]);
            EXPECT_EQ(flow->bottomCollectionTiles[i]->tileImageId, flow->bottomCollection[i]);
        }
        // With seven tiles in the tray and one still flying, six pictures have landed: 6 + 1 = 7.
        EXPECT_EQ(flow->tileImageIdMatchCollection.size() + flow->PendingLandingCount(), flow->bottomCollection.size());
    }

    int Count(std::string_view call) const {
        int n = 0;
        // Matches by prefix, so a bare call name counts the call with any arguments, and a longer
        // string narrows it down.
        for (const auto& line : LevelServices::Stand().calls)
            if (line.starts_with(call)) ++n;
        return n;
    }

    std::shared_ptr<LevelData> data;
    engine::Ref<GamePlayManager> flow;
    engine::Ref<BoardManager> board;
};

}  // namespace Quillon::testing
