/*
 * Turns a tap on a grid cell into a placed tile. A cell takes its row and column from its place in
 * the object tree and hands them up to its layer, which checks them, notes cells where no later
 * tile may start, and builds the tile. The tree's shape and child order therefore decide what a
 * tap means.
 */
#include "devtools/LevelMaker.h"

#include <algorithm>

#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void CellRenamer::Start() {
    if (!text) text = GetObject().GetInChildren<engine::ui::Label>();
    // Read once at start, so cells or rows reordered later would keep their old numbers.
    auto row = GetObject().Parent();
    rowIndex = row ? row->SiblingIndex() : 0;
    columnIndex = GetObject().SiblingIndex();
    if (text) text->SetText(std::to_string(rowIndex) + "_" + std::to_string(columnIndex));
}

void CellRenamer::OnClick() {
    auto row = GetObject().Parent();
    auto grid = row ? row->Parent() : engine::Ref<engine::Object>();
    auto layer = grid ? grid->Parent() : engine::Ref<engine::Object>();
    if (auto entity = layer ? layer->Get<LayerEntity>() : engine::Ref<LayerEntity>())
        entity->OnClickCell(rowIndex, columnIndex);
}

std::string LayerEntity::CellKey(int row, int column) {
    return std::to_string(row) + "_" + std::to_string(column);
}

void LayerEntity::OnClickCell(int rowIndex, int columnIndex) {
    if (!CanPlaceTile(rowIndex, columnIndex)) return;
    BlockAdjacentCells(rowIndex, columnIndex);
    if (!cellPrefab || !tileLayer) return;
    auto tile = cellPrefab(tileLayer);
    if (!tile) return;
    const float cell = static_cast<float>(QuillonConfig::cellSize);
    // Rows count downwards while y grows upwards, hence the minus: with 80-unit cells, row 2,
    // column 3 lands at (240, -160).
    tile->Rect().SetAnchoredPosition({static_cast<float>(columnIndex) * cell, -static_cast<float>(rowIndex) * cell});
}

bool LayerEntity::CanPlaceTile(int row, int column) const {
    // With 14 rows the last index is 13, so a tile may start in row 12 at the latest.
    if (row > QuillonConfig::GRID_ROW_COUNT - 2) {
        QuillonUtils::LogError("Cannot place tile on Last Row");
        return false;
    }
    if (column > QuillonConfig::GRID_COLUMN_COUNT - 2) {
        QuillonUtils::LogError("Cannot place tile on Last Column");
        return false;
    }
    if (std::find(blockedCells.begin(), blockedCells.end(), CellKey(row, column)) != blockedCells.end()) {
        QuillonUtils::LogError("Cannot place tile, Adjacent cell is blocked");
        return false;
    }
    return true;
}

// Lists start cells above and to the left from which a two by two tile would run into this one. A
// tile at 3_4 lists 3_3, 4_3, 2_4, 2_5 and 2_3; one at 0_0 lists nothing.
void LayerEntity::BlockAdjacentCells(int row, int column) {
    if (column > 0) {
        blockedCells.push_back(CellKey(row, column - 1));
        blockedCells.push_back(CellKey(row + 1, column - 1));
    }
    if (row > 0) {
        blockedCells.push_back(CellKey(row - 1, column));
        blockedCells.push_back(CellKey(row - 1, column + 1));
    }
    if (row > 0 && column > 0) blockedCells.push_back(CellKey(row - 1, column - 1));
}

}  // namespace Quillon
