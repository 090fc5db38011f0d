#pragma once

// What the board asks of the level flow that plays it: the tray takes a tapped tile, says how full it is and
// whether a power-up acts, counts the mixers of the board, and the gameplay window shows the golden-tile
// counter. The gameplay manager implements it and registers itself while it lives; with nothing registered
// the board behaves as under an empty tray with no power-up at work, so it can be built and tested alone.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Quillon {

class TileEntity;

class BoardLevelFlow {
public:
    virtual ~BoardLevelFlow() = default;

    // The tray takes a tapped tile (it is still on the board; the tray re-parents it).
    virtual void NewTileSelected(const std::string& tileImageId, engine::Vec2 globalPosition, bool isGoldenTile,
                                 engine::Ref<TileEntity> spawnedTile) = 0;
    // Whether a tile of that picture could still complete a triple in the tray.
    virtual bool GetMatchPossible(const std::string& tileImageId) = 0;
    virtual void CheckForBoosterTutorial() = 0;
    virtual int BottomCollectionTileCount() const = 0;
    virtual bool IsAnyPowerUpInAction() const = 0;
    // Seconds a tile takes to fly into a return stack.
    virtual float Return3TileAnimationDuration() const { return 0.2f; }
    // The mixer count of the current board; `increment` adds one.
    virtual void UpdateShufflePowerupCount(bool increment) = 0;
    virtual int ShufflePowerupCount() const = 0;
    // The gameplay window's golden-tile counter.
    virtual void ToggleGoldenTileCollectionPanel(bool show) = 0;
    virtual void UpdateGoldenTileCount(const std::string& text) = 0;

    // The registered flow, or null. `owner` is the registering component: the flow is forgotten when it goes.
    static BoardLevelFlow* Get();
    static void Register(BoardLevelFlow* flow, engine::Ref<engine::Trackable> owner);
    static void Unregister(const BoardLevelFlow* flow);
};

}  // namespace Quillon
