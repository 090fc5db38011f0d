#pragma once

// Fills the level data's difficulty assets from authored files: the curves from their JSON, the
// level-to-gear list from its JSON, and the recurring-level table from the one built in here; and takes
// the recurring levels out of the normal layouts, since they replay earlier levels' layouts. Every input
// is read and checked before an asset is touched, so a missing or malformed file leaves the asset as it
// was and says why. `lumo-tools difficulty-data` runs it on a level data file.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/rules/DifficultyCurveDataSO.h"
#include "board/rules/LevelDataSO.h"
#include "board/rules/ReccuringLevelDataMapping.h"
#include "devtools/ToolLog.h"

namespace Quillon {

// An input that cannot be used; the message names the file and what is wrong with it.
class DifficultyDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text file as the tool was given it: its name (for messages) and its text.
struct DifficultyDataFile {
    std::string name;
    std::string text;
};

class LoadDynamicDifficultyDataIntoScriptableObject {
public:
    std::vector<DifficultyCurveDataSO*> difficultyCurveList;
    std::vector<DifficultyDataFile> jsonFileList;  // the source of each curve, same index
    LevelToDifficultyCurveMapperSO* difficultyCurveMapperSO = nullptr;
    std::optional<DifficultyDataFile> mappingJsonFile;
    ReccuringLevelDataMapping* reccuringLevelData = nullptr;
    LevelDataSO* normalLevelData = nullptr;
    // The built-in recurring-level table, filled on construction.
    std::vector<std::pair<std::string, std::string>> defaultData;
    ToolLog log = ToolLog::Console();

    LoadDynamicDifficultyDataIntoScriptableObject();

    // "Load All": every curve replaced by the points of its file. Throws DifficultyDataError.
    void LoadDataAll();
    // Does nothing without a mapper or a file. Throws DifficultyDataError.
    void LoadLevelMappingFromJson();
    // Removes every key of the built-in table from the normal layouts.
    void RemoveData();
    // Replaces the recurring-level table with the built-in one.
    void LoadReccuringLevelData();
};

}  // namespace Quillon
