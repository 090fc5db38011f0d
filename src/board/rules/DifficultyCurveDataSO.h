#pragma once

// One difficulty curve as the game ships it: entry k is level k + 1 (for the daily curve, daily layout
// k + 1). Also the level-to-gear list, whose entry k is the gear of level k + 1.

#include <cstdint>
#include <vector>

#include "board/rules/DifficultyCurve.h"

namespace Quillon {

class DifficultyCurveDataSO {
public:
    const std::vector<DifficultyCurve>& Data() const { return data; }
    std::int32_t Count() const { return count; }
    // The entry, or null past the end.
    const DifficultyCurve* GetValueAtIndex(int index) const;
    void AddValue(DifficultyCurve difficultyData);
    void UpdateValueAtIndex(int index, DifficultyCurve difficultyData);
    void RemoveAtIndex(int index);
    void ClearData();
    void UpdataLevelCount() { count = static_cast<std::int32_t>(data.size()); }
    void SetDirtyToSave() {}
    void DisplayData() const;

    std::vector<DifficultyCurve> data;
    std::int32_t count = 0;
};

class LevelToDifficultyCurveMapperSO {
public:
    const std::vector<std::uint8_t>& Data() const { return data; }
    std::int32_t Count() const { return count; }
    // The gear at `index`; 0 past the end.
    std::uint8_t GetValueAtIndex(int index) const;
    void AddValue(std::uint8_t gear);
    void UpdateValueAtIndex(int index, std::uint8_t gear);
    void RemoveAtIndex(int index);
    void ClearData();
    void UpdataLevelCount() { count = static_cast<std::int32_t>(data.size()); }
    void SetDirtyToSave() {}
    void DisplayData() const;

    std::vector<std::uint8_t> data;
    std::int32_t count = 0;
};

}  // namespace Quillon
