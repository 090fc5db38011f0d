#pragma once

// The picture dealer of the board being played: it feeds the dealing rules the difficulty values and the
// player's picture range, keeps the table from tile id to picture id that every tile reads, and re-deals it
// for the mixer.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/rules/GridSO.h"
#include "board/rules/PictureDealer.h"
#include "board/rules/TilePlacementData.h"

namespace Quillon {

// Asking for the picture of a tile id that was not dealt.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class BoardTileRandomgenerator {
public:
    BoardTileRandomgenerator() = delete;

    // Deals the board. Throws ArithmeticError, dealing nothing, when the tile count is not a multiple of 3.
    static void GenerateRandomBoardBasedOnDifficultyLevel(const std::vector<TilePlacementData>& boardData,
                                                          const std::vector<std::int32_t>* gachaBoardData,
                                                          const GridSO& gridSO, std::int32_t goldenTilesInLevel,
                                                          std::int32_t level, std::int32_t subLevel);
    // The mixer: re-deals the pictures among the given tiles; on failure the table keeps its pictures.
    static void ShuffleBoardAgain(const std::vector<std::string>& shuffleItemData);

    // Throws KeyNotFoundError for an id that was not dealt.
    static const std::string& GetImageId(const std::string& tileId);
    static std::int32_t GetNumberOfVariation() { return numberOfVariation; }
    static std::int32_t GetTileDensityDifficulty();
    static std::int32_t GetShuffleDifficulty();
    static std::int32_t RoundUpToMultipleOfThree(std::int32_t number) {
        return PictureDealer::RoundUpToMultipleOfThree(number);
    }
    static std::int32_t ShufflePowerupDifficulty(std::int32_t difficultyLevel);
    static std::int32_t GetCurrentLevelDifficultyType() { return PictureDealer::GetCurrentLevelDifficultyType(level); }
    static std::int32_t GetModifiedDifficulty(std::int32_t startDifficulty, std::int32_t currentLevelDifficultyType,
                                              std::int32_t attemptNumber);

    // The steps of a deal, over the current picture range, split setting and chance.
    static void FillImageToTilesBasedOnVariation(std::vector<TileInfo>& tileList, std::int32_t variation);
    static void RandomizeTileBasedOnDifficultyLevel(std::vector<TileInfo>& totalTileInfoList,
                                                    std::int32_t difficultyLevel);
    static void SaveTileInfoToDictionary(const std::vector<TileInfo>& totalTileInfoList);

    // Where shuffles draw their chance and announce their passes; a fresh generator per pass by default.
    static ShuffleSource DefaultShuffleSource();
    // Tests replace the source; an empty one restores the default.
    static void SetShuffleSource(ShuffleSource source);

    static inline std::unordered_map<std::string, std::string> tileImageIdDictionAry;
    static inline std::int32_t numberOfVariation = 0;
    static inline std::int32_t goldenTilesInLevel = 0;
    static inline std::int32_t level = 1;
    static inline std::int32_t subLevel = 0;
    static inline std::int32_t shufflePowerupDropThreshold_Multiplier = 1;
};

}  // namespace Quillon
