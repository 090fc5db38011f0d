#pragma once

// The lucky bonus's board: three columns of tiles, index 0 at the bottom and the last at the top. A
// reset slides the columns in and deals them: each column's top tile face up, the others greyed.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "features/lucky_bonus/LuckyTileEntity.h"

namespace Quillon {

class LuckyBonusBoardController : public engine::Component {
public:
    std::vector<engine::Ref<LuckyTileEntity>> columnOneTiles;
    std::vector<engine::Ref<LuckyTileEntity>> columnTwoTiles;
    std::vector<engine::Ref<LuckyTileEntity>> columnThreeTiles;
    engine::Ref<engine::Object> columnOneTilePanel;
    engine::Ref<engine::Object> columnTwoTilePanel;
    engine::Ref<engine::Object> columnThreeTilePanel;
    engine::Ref<engine::Object> columnOneTilePanelToPos;
    engine::Ref<engine::Object> columnTwoTilePanelToPos;
    engine::Ref<engine::Object> columnThreeTilePanelToPos;
    engine::Vec2 columnOneTileInitPosition{};
    engine::Vec2 columnTwoTileInitPosition{};
    engine::Vec2 columnThreeTileInitPosition{};

    void Reset();
    void UnlockTile();
    bool IsBoardEmpty() const;
    // The tiles still on the board.
    int ActiveTileCount() const;

    void ResetTilesPosition();
    void EnableAllTiles();
    void TweenTiles(std::function<void()> onComplete);
    void PrepareAllTiles();

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kColumnStagger = 0.05f;

protected:
    void Start() override;

private:
    void PrepareColumn(const std::vector<engine::Ref<LuckyTileEntity>>& column);
};

}  // namespace Quillon
