#pragma once

// The level maker's grid: the board grid of 14 by 14 cells of 80 units, on which a tile covers two by
// two cells. A tap on a cell places a tile with its top-left corner there, unless the tile would hang
// over the last row or column or the cell is one that an earlier tile has blocked.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class LayerEntity;

// A cell of the grid: names itself after its row (its row's place among the rows) and column (its place
// in the row) and forwards taps to the layer three levels up (cell, row, grid, layer).
class CellRenamer : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;
    int rowIndex = 0;
    int columnIndex = 0;

    void OnClick();

protected:
    void Start() override;
};

class LayerEntity : public engine::Component {
public:
    // Builds a placed tile under the parent it is given.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> cellPrefab;
    engine::Ref<engine::Object> tileLayer;
    int layerIndex = 0;
    // "row_column" of each blocked cell; a cell may be listed more than once.
    std::vector<std::string> blockedCells;

    void Init(int index) { layerIndex = index; }
    void OnClickCell(int rowIndex, int columnIndex);
    bool CanPlaceTile(int row, int column) const;
    void BlockAdjacentCells(int row, int column);

    static std::string CellKey(int row, int column);
};

class LevelMaker : public engine::Component {
public:
    std::function<engine::Ref<LayerEntity>(engine::Ref<engine::Object> parent)> layerEntityPrefab;
    int layerCount = 0;

    void AddNewLayer() {}
};

// The grid over every window, with one layer and its close button.
engine::Ref<engine::Object> LevelMakerTemplate(engine::Ref<engine::Object> parent, std::function<void()> onClose);

}  // namespace Quillon
