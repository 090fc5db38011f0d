/*
 * Turns a level key into T and S by picking one curve and reading it at the level's position. The
 * parsed key fills the level fields first, then the board number and the daily flag decide the
 * curve and the gears, and one shared lookup at the end fills the values. The set itself is not
 * changed.
 */
#include "board/rules/DifficultyCurveSet.h"

#include "board/rules/LevelKey.h"

namespace Quillon {

DifficultyChoice DifficultyCurveSet::Choose(std::string_view levelKey, bool dailyPuzzle,
                                            const std::function<std::int32_t(std::int32_t)>& dynamicDifficulty,
                                            DifficultyChoice previous) const {
    DifficultyChoice choice;
    const auto key = LevelKey::Parse(levelKey);
    // The untouched choice has found false, zero values and gears of -1.
    if (!key) return choice;
    choice.level = key->level;
    choice.subLevel = key->board;
    choice.levelIntoIndex = key->level - 1;

    const DifficultyCurveDataSO* curve = nullptr;
    // The board is tested before the daily flag, so a board 0 key reads the main curve even with
    // dailyPuzzle set, and its gears stay -1.
    if (key->board == 0) {
        curve = &difficultyCurveForMainLevels;
    } else if (dailyPuzzle) {
        choice.currentGear = previous.currentGear;
        choice.modifiedGear = previous.modifiedGear;
        curve = &dailyPuzzleDifficultyCurveSO;
    } else {
        choice.currentGear = levelToDifficultyCurveMapperSO.GetValueAtIndex(choice.levelIntoIndex);
        choice.modifiedGear = dynamicDifficulty ? dynamicDifficulty(choice.currentGear) : choice.currentGear;
        // The rule may return any number, so it is checked before it indexes the array. Example:
        // level 12, board 1 with gear 2 raised to 3 reads entry 11 of curve 3; a result of 5
        // selects no curve, yet stays in modifiedGear.
        if (choice.modifiedGear >= 0 && choice.modifiedGear < GEAR_COUNT) {
            curve = &difficultyCurveListForSubLevels[choice.modifiedGear];
        }
    }
    if (const auto* entry = curve ? curve->GetValueAtIndex(choice.levelIntoIndex) : nullptr) {
        choice.tileDensity = entry->T;
        choice.shuffle = entry->S;
        choice.found = true;
    }
    return choice;
}

}  // namespace Quillon
