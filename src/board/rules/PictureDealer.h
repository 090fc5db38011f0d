#pragma once

// The picture dealer's rules: which picture every tile of a board shows. Pictures are dealt in triples
// along a dealing order that runs layer by layer from the bottom, with the stack tiles spread evenly
// through it, so the three tiles of a triple are neighbours; the tile density T caps how many different
// pictures a board uses, and the shuffle value S then swaps a share of them at random. The board's dealer
// component feeds these rules its settings and keeps the resulting table.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/rules/GridSO.h"
#include "board/rules/TilePlacementData.h"

namespace Quillon {

struct TileInfo {
    std::string tileId;
    std::int32_t imageId = 0;
    std::int32_t layer = 0;
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::string row_column;
    // Interleaving key of the dealing order.
    std::int32_t sortingLayer = 0;
};

// One deal's view of a board: its placements, its stack tiles and the dealing order.
class ReuquestBoardInfo {
public:
    ReuquestBoardInfo(std::vector<TilePlacementData> boardData, std::vector<std::int32_t> gachaDataInt,
                      std::int32_t difficulties, const GridSO& gridSO);

    void CreateGachaIdList();
    std::int32_t GetTotalTileCount() const { return GetTotalBoardTileCount() + GetTotalGachaTileCount(); }
    std::int32_t GetTotalBoardTileCount() const { return static_cast<std::int32_t>(boardData.size()); }
    std::int32_t GetTotalGachaTileCount() const { return static_cast<std::int32_t>(gachaData.size()); }
    bool IsTileCountIsValid() const { return GetTotalTileCount() % 3 == 0; }
    // The tile density the request was made with.
    std::int32_t GetNumberOfVariation() const { return difficulties; }
    // 2 below 7 tiles, 3 below 16, else 4.
    std::int32_t GetMinValue() const;

    TileInfo GetBoardTileBasedOnAdress(const TilePlacementData& data);
    TileInfo GetGachaTileBasedOnAdress(const std::string& id);
    std::vector<TileInfo> GetBoardTileInfoList();
    std::vector<TileInfo> GetGachaTileInfoList();
    // Every tile of the board in dealing order.
    std::vector<TileInfo> GetTotalTilesAvailableInLevel();

    // Spreads the shorter of the two lists through the longer one.
    static std::vector<TileInfo> InputSortingLayer(std::vector<TileInfo> gachaList, std::vector<TileInfo> gridList);
    // Gives the longer list's tiles their new sorting values, `gap` tiles per value, counting down from `max`.
    static void MapGridToGachaAndViceVersa(std::vector<TileInfo>& list, std::int32_t gap, std::int32_t max);

    std::int32_t gachaTotalTiles = 0;
    std::int32_t gridTotalTiles = 0;
    std::vector<TilePlacementData> boardData;
    std::vector<std::string> gachaData;
    std::vector<std::int32_t> gachaDataInt;
    const GridSO* gridSO = nullptr;
    std::int32_t difficulties = 0;
};

// Answers a draw from 0 up to but excluding `bound`; 0 when `bound` is 0 or less.
using DrawBelow = std::function<int(int bound)>;

// Where shuffle passes take their chance from. Every pass asks for a generator of its own.
struct ShuffleSource {
    std::function<DrawBelow()> newGenerator;
    // Told once per pass, also when the pass swaps nothing (the board plays its arrange sound).
    std::function<void()> onPass;
};

struct DealSettings {
    std::int32_t tileDensity = 0;         // T
    std::int32_t shuffle = 0;             // S, in tenths
    std::int32_t totalTilesUnlocked = 9;  // highest picture id the deal may use
    std::int32_t goldenTilesInLevel = 0;
    std::int32_t shuffleDiffSplitValue = 0;  // 1 shuffles the two halves of the order apart
};

struct DealResult {
    std::unordered_map<std::string, std::string> tileImageIdDictionAry;  // tile id to picture id text
    std::vector<TileInfo> tiles;                                         // in dealing order, pictures set
    std::int32_t numberOfVariation = 0;
    std::int32_t goldenTilesInLevel = 0;  // raised to a multiple of three
};

// A board whose tile count is not a multiple of three cannot be dealt.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PictureDealer {
public:
    // The next multiple of three at or above a non-negative number.
    static std::int32_t RoundUpToMultipleOfThree(std::int32_t number);
    // The picture range of a deal: 11 once level 6 is unlocked, then the unlocked-picture table's size - 1
    // when that table is filled; otherwise the range stays as it was.
    static std::int32_t PictureRange(std::int32_t totalTilesUnlocked, std::int32_t highestUnlockedLevel,
                                     std::int32_t unlockedTileCount);
    // The smallest of (total - golden) / 3 + 1, the unlocked picture range and T.
    static std::int32_t NumberOfVariation(std::int32_t totalTiles, std::int32_t goldenTilesInLevel,
                                          std::int32_t totalTilesUnlocked, std::int32_t tileDensity);
    // Triples of one picture along the list, from `totalTilesUnlocked` down through `variation` pictures.
    static void FillImageToTilesBasedOnVariation(std::vector<TileInfo>& tileList, std::int32_t variation,
                                                 std::int32_t totalTilesUnlocked);

    static void RandomizeTileBasedOnDifficultyLevel(std::vector<TileInfo>& totalTileInfoList,
                                                    std::int32_t difficultyLevel, std::int32_t split,
                                                    const ShuffleSource& source);
    static std::vector<std::int32_t> RandomizeVariation(std::vector<std::int32_t> pictures, std::int32_t difficulty,
                                                        std::int32_t split, const ShuffleSource& source);
    static std::vector<std::int32_t> ShuffleNewSplit(std::vector<std::int32_t> pictures, std::int32_t difficulty,
                                                     std::int32_t split, const ShuffleSource& source);
    // Walks the exchanged position down from the last while the partner is drawn below the last position.
    static std::vector<std::int32_t> ShuffleNew(std::vector<std::int32_t> pictures, std::int32_t difficulty,
                                                const ShuffleSource& source);
    // ceil(d / 10 * n) in single precision, so 3 and 50 give 16. S is held to 10 at most, so the walk
    // never leaves the list.
    static std::int32_t ShuffleSwapCount(std::int32_t difficulty, std::int32_t pictureCount);

    // A whole deal. Throws ArithmeticError, with nothing dealt, when the tile count is not a multiple of three.
    static DealResult Deal(const std::vector<TilePlacementData>& boardData,
                           const std::vector<std::int32_t>* gachaBoardData, const GridSO& gridSO,
                           const DealSettings& settings, const ShuffleSource& source);

    // The mixer's shuffle value: every `threshold`-th mixer of a board drops it by the multiplier, which
    // then grows; never below 1.
    static std::int32_t ShufflePowerupDifficulty(std::int32_t difficultyLevel, std::int32_t shufflePowerupCount,
                                                 std::int32_t threshold, std::int32_t& dropMultiplier);

    // 2 for a listed hard level, 1 for a listed medium level, else 0.
    static std::int32_t GetCurrentLevelDifficultyType(std::int32_t level);
    // The gear after repeated attempts, passed through the dynamic difficulty rule; below 2 answers 1.
    static std::int32_t GetModifiedDifficulty(std::int32_t startDifficulty, std::int32_t currentLevelDifficultyType,
                                              std::int32_t attemptNumber,
                                              const std::function<std::int32_t(std::int32_t)>& dynamicDifficulty);
};

}  // namespace Quillon
