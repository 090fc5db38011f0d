#pragma once

// All level data the game ships, as one value: the grid-address table, the layouts of the normal levels
// and of the daily puzzles, the stacks, the recurring and per-country tables and the difficulty curves.
// LevelDataFile reads and writes it as one compact binary file, so loading it costs the launch little.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/CountryBasedLevelData.h"
#include "board/rules/DifficultyCurveSet.h"
#include "board/rules/GachaLevelDataSO.h"
#include "board/rules/GridSO.h"
#include "board/rules/LevelDataSO.h"
#include "board/rules/ReccuringLevelDataMapping.h"

namespace Quillon {

struct LevelData {
    GridSO gridSO;
    LevelDataSO normalLeveldataSO;
    LevelDataSO dailyPuzzleLeveldataSO;
    GachaLevelDataSO gachaLevelDataSO;
    ReccuringLevelDataMapping reccuringLevelDataMapping;
    CountryBasedLevelData countryBasedLevelData;
    DifficultyCurveSet curves;
};

// Thrown when a level data file cannot be read; the message names the file and what is wrong.
class LevelDataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelDataFile {
public:
    // Where the file lies below the content folder.
    static constexpr std::string_view RELATIVE_PATH = "levels/levels.bin";

    static std::string Encode(const LevelData& data);
    // `name` only labels errors.
    static LevelData Decode(std::string_view bytes, std::string_view name);
    static LevelData Read(const std::string& path);
    static void Write(const LevelData& data, const std::string& path);
};

}  // namespace Quillon
