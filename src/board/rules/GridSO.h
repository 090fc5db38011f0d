#pragma once

// The one table of grid cell addresses that every layout indexes. An address is the anchor cell of a tile
// written as row, "_", column ("4_6"); a placement stores only the address's index, so at most 256
// addresses are reachable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class GridSO {
public:
    // Cells of the board, rows down and columns right. A tile covers two cells each way, so its anchor
    // lies in rows and columns 0 to GRID_ROW_COUNT - 2.
    static constexpr int GRID_ROW_COUNT = 14;
    static constexpr int GRID_COLUMN_COUNT = 14;
    static constexpr int MAX_ANCHOR = GRID_ROW_COUNT - 2;

    // Text of a cell, "row_column".
    static std::string Address(int row, int column);
    // The two numbers of a "row_column" text; nothing when the text is not of that form.
    static std::optional<std::pair<int, int>> ParseAddress(std::string_view address);
    // Every anchor cell of the board, row by row: the table the shipped layouts use.
    static GridSO AllAnchors();

    const std::vector<std::optional<std::string>>& UniqueStrings() const { return uniqueStrings; }
    // The address at `index`: "NA" past the end of the table, the empty text for a cleared entry.
    std::string GetValueByIndex(int index) const;
    std::vector<std::string> GetValuesByIndex(const std::vector<std::uint16_t>& indices) const;
    // Position of `value` in the table as a byte; 255 when absent.
    std::uint8_t GetByteIndex(std::string_view value) const;
    std::vector<std::uint8_t> GetByteIndexList(const std::vector<std::string>& values) const;
    // Appends, in order, every text not yet in the table.
    void AddValues(const std::vector<std::string>& values);
    // Empties every entry; the table keeps its length.
    void ClearAllData();
    void SetDirtyToSave() {}

    // A cleared entry holds nothing.
    std::vector<std::optional<std::string>> uniqueStrings;
};

}  // namespace Quillon
