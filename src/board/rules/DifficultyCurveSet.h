#pragma once

// All curves of the game together and the choice of T and S for a level key: board 0 keys (and so every
// one-board level, which is asked for by its board 0 key) read the main curve; board 1 keys of a level
// match read the curve of the level's gear, after the dynamic rule has had its say; daily puzzles read
// the daily curve and leave the gears alone.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "board/rules/DifficultyCurveDataSO.h"

namespace Quillon {

struct DifficultyChoice {
    std::int32_t level = 0;
    std::int32_t subLevel = 0;
    std::int32_t levelIntoIndex = 0;
    std::int32_t tileDensity = 0;
    std::int32_t shuffle = 0;
    // Gears after the choice; -1 for board 0 keys. A daily board keeps the ones it was given.
    std::int32_t currentGear = -1;
    std::int32_t modifiedGear = -1;
    // False when the curve read has no entry at the level's position (or the gear has no curve): the
    // values then stay 0.
    bool found = false;
};

class DifficultyCurveSet {
public:
    static constexpr int GEAR_COUNT = 5;

    DifficultyCurveDataSO difficultyCurveForMainLevels;
    DifficultyCurveDataSO dailyPuzzleDifficultyCurveSO;
    std::array<DifficultyCurveDataSO, GEAR_COUNT> difficultyCurveListForSubLevels;
    LevelToDifficultyCurveMapperSO levelToDifficultyCurveMapperSO;

    // `dynamicDifficulty` maps a gear to the gear actually played (identity when empty). `previous` gives
    // the gears a daily board keeps. A key that is not "N_M" gives a choice that is not found.
    DifficultyChoice Choose(std::string_view levelKey, bool dailyPuzzle,
                            const std::function<std::int32_t(std::int32_t)>& dynamicDifficulty = {},
                            DifficultyChoice previous = {}) const;
};

}  // namespace Quillon
