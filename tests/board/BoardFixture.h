#pragma once

// A fresh world with a small gameplay board: level data of the test's own, the grid, curve and coverage
// components, the tile pictures, and a board manager whose board, stacks and return stacks sit on a canvas.
// A recording level flow stands in for the tray: it takes tapped tiles into a tray container and counts what
// the board asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/bridge/BoardLevelFlow.h"
#include "board/bridge/BoardServices.h"
#include "board/build/BoardManager.h"
#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/grid/GridManager.h"
#include "board/rules/GridSO.h"
#include "board/tiles/BlockingAlgo.h"
#include "board/tiles/BoardTemplates.h"
#include "board/tiles/BoardTileRandomgenerator.h"
#include "board/tiles/GachaTile.h"
#include "board/tiles/SpriteHolder.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon::testing {

// Stands in for the tray and the gameplay window.
class RecordingFlow : public engine::Component, public BoardLevelFlow {
public:
    void NewTileSelected(const std::string& tileImageId, engine::Vec2 globalPosition, bool isGoldenTile,
                         engine::Ref<TileEntity> spawnedTile) override {
        selected.push_back(tileImageId);
        goldenSelected += isGoldenTile ? 1 : 0;
        if (!takeIntoTray || !spawnedTile) return;
        tray.push_back(spawnedTile);
        spawnedTile->SetPositionForMovingToBottomCollection(trayObject, globalPosition);
        spawnedTile->TweenAnchoredPosition({static_cast<float>(tray.size()) * 160.0f, 0}, true);
    }
    bool GetMatchPossible(const std::string&) override { return matchPossible; }
    void CheckForBoosterTutorial() override { ++boosterTutorials; }
    int BottomCollectionTileCount() const override {
        return trayCount >= 0 ? trayCount : static_cast<int>(tray.size());
    }
    bool IsAnyPowerUpInAction() const override { return powerUpInAction; }
    void UpdateShufflePowerupCount(bool increment) override { mixers += increment ? 1 : 0; }
    int ShufflePowerupCount() const override { return mixers; }
    void ToggleGoldenTileCollectionPanel(bool show) override { goldenPanelShown = show; }
    void UpdateGoldenTileCount(const std::string& text) override { goldenText = text; }

    engine::Ref<engine::Object> trayObject;
    std::vector<engine::Ref<TileEntity>> tray;
    std::vector<std::string> selected;
    int goldenSelected = 0;
    bool takeIntoTray = true;
    bool matchPossible = true;
    int boosterTutorials = 0;
    int trayCount = -1;  // the tray's own count unless set
    bool powerUpInAction = false;
    int mixers = 0;
    bool goldenPanelShown = false;
    std::string goldenText;
};

class BoardFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        engine::ui::EventSystem::Current().Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::Templates::Clear();
        RegisterBoardTemplates();
        BoardServices::SetHooks({});
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        GlobalVariables::HighestUnlockedLevel = 1;
        GlobalVariables::TotalTilesUnlocked = 9;
        GlobalVariables::unlockedTileHolder.clear();
        GlobalVariables::goldenTileImageId.clear();
        GlobalVariables::canSliderDebugShuffleDiff = false;
        GlobalVariables::shuffleDiffSplitValue = 0;
        data = std::make_shared<LevelData>();
        data->gridSO = GridSO::AllAnchors();
        for (int i = 0; i < 700; ++i) {
            data->curves.difficultyCurveForMainLevels.AddValue({9, 0});
            for (auto& gear : data->curves.difficultyCurveListForSubLevels)
                gear.AddValue({9, 0});
            data->curves.dailyPuzzleDifficultyCurveSO.AddValue({9, 0});
            data->curves.levelToDifficultyCurveMapperSO.AddValue(0);
        }
    }

    void TearDown() override {
        // A proper destroy first: the reset drops objects without their hooks, and a canvas leaves the list
        // of layers only in its own.
        if (canvas) engine::Object::Destroy(canvas);
        engine::World::RunFrames(1);
        engine::World::Reset();
        engine::ui::EventSystem::Current().Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::Templates::Clear();
        BoardTileRandomgenerator::SetShuffleSource({});
        BoardServices::SetHooks({});
        FrameworkFixture::TearDown();
    }

    // A layout under `key`: each {layer, row, column}.
    struct Cell {
        int layer, row, column;
    };
    void AddLayout(const std::string& key, const std::vector<Cell>& cells) {
        LevelDataSO::Placements placements;
        for (const auto& cell : cells) {
            placements.push_back({static_cast<std::uint8_t>(cell.layer),
                                  data->gridSO.GetByteIndex(GridSO::Address(cell.row, cell.column))});
        }
        data->normalLeveldataSO.AddKeyAndValues(key, placements);
    }
    // `count` tiles on one layer, in rows of six, two cells apart so that none overlaps another.
    void AddFlatLayout(const std::string& key, int count) {
        std::vector<Cell> cells;
        for (int i = 0; i < count; ++i)
            cells.push_back({0, (i / 6) * 2, (i % 6) * 2});
        AddLayout(key, cells);
    }

    // Creates the scene: call after the level data is complete.
    void Open() {
        canvas = engine::Object::Create("Canvas");
        canvas->Rect().SetAnchors({0, 0}, {0, 0});
        canvas->Rect().SetPivot({0, 0});
        canvas->Rect().SetSizeDelta({1170, 2532});
        canvas->Add<engine::ui::Canvas>();
        {
            engine::Construction construction;
            auto services = engine::Object::Create("BoardServices", canvas);
            auto grid = services->Add<GridManager>();
            grid->levelData = data;
            curves = services->Add<DifficultyCurvesManager>();
            curves->curves = std::make_shared<DifficultyCurveSet>(data->curves);
            services->Add<BlockingAlgo>();
            services->Add<SpriteHolder>();
            flow = services->Add<RecordingFlow>();
            board = services->Add<BoardManager>();
            board->boardParent = Place("board", {585, 1700}, {1120, 1120});
            board->gachaParent = Place("stacks", {585, 900}, {1120, 300});
            board->return3Parent = Place("return3", {585, 650}, {480, 160});
            board->heightAdjuster = Place("heightAdjuster", {585, 1700}, {1120, 160});
            flow->trayObject = Place("tray", {100, 400}, {1120, 160});
        }
        BoardLevelFlow::Register(flow.Get(), flow);
    }

    engine::Ref<engine::Object> Place(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
        auto object = engine::Object::Create(name, canvas);
        object->Rect().SetAnchor({0, 0});
        object->Rect().SetAnchoredPosition(at);
        object->Rect().SetSizeDelta(size);
        return object;
    }

    // Builds the board of `key` with the curve values for it, as the level flow does.
    bool Build(const std::string& key) {
        curves->SetGearsUsingLevelNumberBeforeGeneratingTiles(key);
        return board->InitializeNewBoard(key);
    }

    static void Frames(int count) { engine::World::RunFrames(count, 1.0 / 60.0); }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    std::vector<engine::Ref<TileEntity>> BoardTiles() const {
        std::vector<engine::Ref<TileEntity>> tiles;
        for (const auto& holder : board->boardParent->Children())
            for (const auto& child : holder->Children())
                if (auto tile = child->Get<TileEntity>()) tiles.push_back(tile);
        return tiles;
    }
    engine::Ref<TileEntity> Tile(const std::string& id) const {
        for (const auto& tile : board->GetObject().Parent()->GetAllInChildren<TileEntity>(true))
            if (tile->tileId == id) return tile;
        return {};
    }
    // A press and release in the middle of the tile's body.
    static void TapTile(const engine::Ref<TileEntity>& tile) {
        const auto at = tile->bg->Rect().WorldRect().Center();
        engine::ui::EventSystem::Current().PointerDown(at);
        engine::ui::EventSystem::Current().PointerUp(at);
    }

    std::shared_ptr<LevelData> data;
    engine::Ref<engine::Object> canvas;
    engine::Ref<DifficultyCurvesManager> curves;
    engine::Ref<RecordingFlow> flow;
    engine::Ref<BoardManager> board;
};

}  // namespace Quillon::testing
