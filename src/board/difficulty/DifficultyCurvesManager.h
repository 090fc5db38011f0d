#pragma once

// Picks the tile density T and the shuffle value S of each board from the difficulty curves: the main curve
// for board 0 keys, the daily curve for daily puzzles, and for board 1 keys of a level match the curve of the
// level's gear after the dynamic difficulty rules. The curves ship with the level data and are overwritten
// at run time by remote texts chosen by the player's segment.
//
// A gear outside 0 to 4 is held to that range, and a curve too short for the level gives its last entry.
// A remote text that is not valid keeps the old data for its key, and the rest of the update goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/DifficultyCurveSet.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class DifficultyCurvesManager : public engine::Component {
public:
    static inline engine::Ref<DifficultyCurvesManager> instance;
    static constexpr int REMOTE_ENTRY_LIMIT = 900;

    DifficultyCurvesManager();

    // The curves in use. Set them before the first use, or the manager copies them from the grid manager's
    // data when first asked (empty curves when there is none), whichever of the two was created first.
    mutable std::shared_ptr<DifficultyCurveSet> curves;

    LevelToDifficultyCurveMapperSO& levelToDifficultyCurveMapperSO() const {
        return Curves().levelToDifficultyCurveMapperSO;
    }
    DifficultyCurveDataSO& dailyPuzzleDifficultyCurveSO() const { return Curves().dailyPuzzleDifficultyCurveSO; }
    DifficultyCurveDataSO& difficultyCurveForMainLevels() const { return Curves().difficultyCurveForMainLevels; }
    DifficultyCurveDataSO& difficultyCurveListForSubLevels(int gear) const;

    std::string levelToDifficultyCurveMapperFetchKey;
    std::string dailyPuzzleTuningFetchKey;
    std::vector<std::string> difficultyLevelFetchKeys;
    std::int32_t level = 0;
    std::int32_t subLevel = 0;
    std::int32_t levelIntoIndex = 0;
    std::int32_t tileDensity = 0;
    std::int32_t shuffle = 0;
    std::int32_t currentGear = -1;
    std::int32_t modifiedGear = -1;

    void SetGearsUsingLevelNumberBeforeGeneratingTiles(std::string_view levelKey);
    std::int32_t GetTileDensityDifficulty() const { return tileDensity; }
    std::int32_t GetShuffleDifficulty() const { return shuffle; }
    std::int32_t GetCurrentGear() const { return currentGear; }
    // "NA -> NA" for board 0 keys, else "current->modified".
    std::string GetCurrentAndModifiedGears() const;
    std::string GetTileandShuffleDifficulty() const;

    // One remote text each; false, with the old data kept and the reason logged, when it is not usable.
    bool UpdateDifficultyCurveData(int difficultyLevel, std::string_view difficultyCurveJsonData);
    bool UpdateLevelToDifficultyCurveMapperData(std::string_view levelToDifficultyCurveMapperJsonData);
    bool UpdateDailyPuzzleTuningData(std::string_view dailyPuzzleJsonData);
    std::string GetDifficultyCurveData(int difficultyLevel) const;
    std::string GetLevelToDifficultyMapperData() const;
    // Developer export into `folder` (the data folder): the gear list and each gear's curve as JSON lines.
    void WriteLevelDataToFile(const std::string& folder) const;

    void SetFetchKeys();
    void GetLevelToDifficultyCurveMapperFromBackend();
    void GetDifficultyCurveDataFromBackend();
    void GetDailyPuzzleTuningDataFromBackend();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DifficultyCurveSet& Curves() const;
    void CallBack_FetchData(const EventSystem::Payload& arg);
};

}  // namespace Quillon
