/*
 * Deals pictures onto a level's board and stack tiles. Deal expands the stack list into tile ids,
 * checks the count, puts all tiles into one deal order, hands out pictures in triples along it and
 * then shuffles the picture ids. Before the shuffle, neighbours in the deal order share a picture,
 * so the shuffle strength decides how far triples are torn apart. Shuffling only permutes ids, so
 * the number of tiles per picture stays a multiple of three.
 */
#include "board/rules/PictureDealer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "board/rules/StackLayout.h"
#include "engine/core/Log.h"

namespace Quillon {

namespace {

// C#-style whole-number parse: digits with an optional sign, nothing else.
std::optional<int> ParseWhole(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and out-of-range numbers also count as failure: "12a" gives nothing
    // rather than 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The view points into id, so id must outlive it. Ids of five characters or fewer give an empty
// view.
std::string_view FromSixthCharacter(const std::string& id) {
    return id.size() > 5 ? std::string_view(id).substr(5) : std::string_view{};
}

}  // namespace

ReuquestBoardInfo::ReuquestBoardInfo(std::vector<TilePlacementData> boardData_, std::vector<std::int32_t> gachaDataInt_,
                                     std::int32_t difficulties_, const GridSO& gridSO_)
    : boardData(std::move(boardData_)),
      gachaDataInt(std::move(gachaDataInt_)),
      gridSO(&gridSO_),
      difficulties(difficulties_) {}

// Appends, so a second call would list the stack tiles twice. It has to run before
// GetGachaTileInfoList, which reads gachaData.
void ReuquestBoardInfo::CreateGachaIdList() {
    const auto ids = StackLayout::CreateGachaIdList(gachaDataInt);
    gachaData.insert(gachaData.end(), ids.begin(), ids.end());
}

std::int32_t ReuquestBoardInfo::GetMinValue() const {
    const auto total = GetTotalTileCount();
    if (total < 7) return 2;
    if (total < 16) return 3;
    return 4;
}

TileInfo ReuquestBoardInfo::GetBoardTileBasedOnAdress(const TilePlacementData& data) {
    TileInfo tile;
    const auto address = gridSO->GetValueByIndex(data.index);
    tile.tileId = std::to_string(data.layer) + "_" + address;
    tile.layer = data.layer;
    if (const auto cell = GridSO::ParseAddress(address)) {
        tile.row = cell->first;
        tile.column = cell->second;
    }
    tile.row_column = address;
    // The counter runs on across calls, so building the board list twice gives the second copies
    // higher numbers.
    tile.sortingLayer = gridTotalTiles++;
    return tile;
}

TileInfo ReuquestBoardInfo::GetGachaTileBasedOnAdress(const std::string& id) {
    TileInfo tile;
    tile.tileId = id;
    tile.layer = ParseWhole(FromSixthCharacter(id)).value_or(0);
    tile.sortingLayer = gachaTotalTiles++;
    return tile;
}

std::vector<TileInfo> ReuquestBoardInfo::GetBoardTileInfoList() {
    std::vector<TileInfo> tiles;
    tiles.reserve(boardData.size());
    for (const auto& data : boardData)
        tiles.push_back(GetBoardTileBasedOnAdress(data));
    return tiles;
}

std::vector<TileInfo> ReuquestBoardInfo::GetGachaTileInfoList() {
    std::vector<TileInfo> tiles;
    tiles.reserve(gachaData.size());
    for (const auto& id : gachaData)
        tiles.push_back(GetGachaTileBasedOnAdress(id));
    return tiles;
}

std::vector<TileInfo> ReuquestBoardInfo::GetTotalTilesAvailableInLevel() {
    auto gachaList = GetGachaTileInfoList();
    // The tails are compared as text, not as numbers, so "9" comes before "10" in this descending
    // order.
    std::stable_sort(gachaList.begin(), gachaList.end(), [](const TileInfo& a, const TileInfo& b) {
        return FromSixthCharacter(a.tileId) > FromSixthCharacter(b.tileId);
    });
    auto gridList = GetBoardTileInfoList();
    std::stable_sort(gridList.begin(), gridList.end(),
                     [](const TileInfo& a, const TileInfo& b) { return a.layer > b.layer; });
    // Without stacks the board tiles are dealt from the lowest layer up, with placement order kept
    // inside a layer. The list is built a second time, which shifts the sortingLayer numbers but
    // not this order.
    if (gachaList.empty()) {
        auto tiles = GetBoardTileInfoList();
        std::stable_sort(tiles.begin(), tiles.end(),
                         [](const TileInfo& a, const TileInfo& b) { return a.layer < b.layer; });
        return tiles;
    }
    auto tiles = InputSortingLayer(std::move(gachaList), std::move(gridList));
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const TileInfo& a, const TileInfo& b) { return a.sortingLayer < b.sortingLayer; });
    return tiles;
}

// The longer list gets new sortingLayer values spread over the length of the shorter, whose tiles
// keep theirs. With stack tiles numbered 0 and 1 and 6 board tiles, the gap is 3 and the board
// tiles get 2, 2, 2, 1, 1, 1. The caller's ascending sort then yields one stack tile, three board
// tiles, the other stack tile, three board tiles. On equal numbers the longer list wins because it
// comes first in combined and the sort is stable.
std::vector<TileInfo> ReuquestBoardInfo::InputSortingLayer(std::vector<TileInfo> gachaList,
                                                           std::vector<TileInfo> gridList) {
    const auto g = static_cast<std::int32_t>(gachaList.size());
    const auto n = static_cast<std::int32_t>(gridList.size());
    std::vector<TileInfo> combined;
    combined.reserve(gachaList.size() + gridList.size());
    if (g > n) {
        // An empty shorter list takes gap 0, which avoids dividing by zero and numbers each tile
        // 0, so the order stays as it was.
        MapGridToGachaAndViceVersa(gachaList, n == 0 ? 0 : g / n, n);
        combined = std::move(gachaList);
        combined.insert(combined.end(), gridList.begin(), gridList.end());
    } else {
        MapGridToGachaAndViceVersa(gridList, g == 0 ? 0 : n / g, g);
        combined = std::move(gridList);
        combined.insert(combined.end(), gachaList.begin(), gachaList.end());
    }
    return combined;
}

void ReuquestBoardInfo::MapGridToGachaAndViceVersa(std::vector<TileInfo>& list, std::int32_t gap, std::int32_t max) {
    // Here the number drops before it is used and stops at 0: max 4 over five tiles gives 3, 2, 1,
    // 0, 0. The loop below starts with max itself and drops after each full gap.
    if (gap <= 1) {
        for (auto& tile : list) {
            if (max > 0) --max;
            tile.sortingLayer = max;
        }
        return;
    }
    std::int32_t counter = 0;
    for (auto& tile : list) {
        if (counter == gap) {
            counter = 0;
            if (max > 0) --max;
        }
        tile.sortingLayer = max;
        ++counter;
    }
}

std::int32_t PictureDealer::RoundUpToMultipleOfThree(std::int32_t number) {
    return (number + 2) / 3 * 3;
}

std::int32_t PictureDealer::PictureRange(std::int32_t totalTilesUnlocked, std::int32_t highestUnlockedLevel,
                                         std::int32_t unlockedTileCount) {
    if (highestUnlockedLevel >= 6) totalTilesUnlocked = 11;
    // This later test wins: an unlockedTileCount of 20 gives 19, whatever level has been reached.
    if (unlockedTileCount > 0) totalTilesUnlocked = unlockedTileCount - 1;
    return totalTilesUnlocked;
}

std::int32_t PictureDealer::NumberOfVariation(std::int32_t totalTiles, std::int32_t goldenTilesInLevel,
                                              std::int32_t totalTilesUnlocked, std::int32_t tileDensity) {
    // Golden tiles are set aside for one picture and the rest split into triples: 36 tiles with 6
    // golden allow 30 / 3 + 1 = 11 pictures before the two caps apply.
    return std::min({(totalTiles - goldenTilesInLevel) / 3 + 1, totalTilesUnlocked, tileDensity});
}

void PictureDealer::FillImageToTilesBasedOnVariation(std::vector<TileInfo>& tileList, std::int32_t variation,
                                                     std::int32_t totalTilesUnlocked) {
    // Ids count down from totalTilesUnlocked, three tiles each. With 11 and a variation of 3 the
    // run is 11, 10, 9 and then 11 again; a variation of 1 or less keeps to a single picture.
    std::int32_t id = totalTilesUnlocked;
    for (std::size_t i = 0; i < tileList.size(); ++i) {
        tileList[i].imageId = id;
        if ((i + 1) % 3 == 0) {
            --id;
            if (id <= totalTilesUnlocked - variation) id = totalTilesUnlocked;
        }
    }
}

// Difficulty 3 with 36 pictures is 10.8, rounded up to 11 swaps. The cap at 10 limits swaps to the
// picture count, which keeps n - j in ShuffleNew from going below 0.
std::int32_t PictureDealer::ShuffleSwapCount(std::int32_t difficulty, std::int32_t pictureCount) {
    const float share = static_cast<float>(std::min(difficulty, 10)) / 10.0f;
    const float swaps = std::ceil(share * static_cast<float>(pictureCount));
    return std::max(static_cast<std::int32_t>(swaps), 0);
}

std::vector<std::int32_t> PictureDealer::ShuffleNew(std::vector<std::int32_t> pictures, std::int32_t difficulty,
                                                    const ShuffleSource& source) {
    const auto n = static_cast<std::int32_t>(pictures.size());
    // One generator serves the whole pass. With none, each draw is 0, so the pass becomes a fixed
    // sequence of swaps with the first slot.
    const DrawBelow draw = source.newGenerator ? source.newGenerator() : DrawBelow{};
    const auto swaps = ShuffleSwapCount(difficulty, n);
    for (std::int32_t j = 1; j <= swaps; ++j) {
        int p = draw ? draw(n - 1) : 0;
        // Holds the draw within 0 to n - 2, or 0 for a single picture. The range does not shrink,
        // so a picture already moved to the end can move again.
        p = std::clamp(p, 0, std::max(n - 2, 0));
        std::swap(pictures[p], pictures[n - j]);
    }
    if (source.onPass) source.onPass();
    return pictures;
}

std::vector<std::int32_t> PictureDealer::ShuffleNewSplit(std::vector<std::int32_t> pictures, std::int32_t difficulty,
                                                         std::int32_t split, const ShuffleSource& source) {
    if (split != 1) return ShuffleNew(std::move(pictures), difficulty, source);
    // Split 1 shuffles the halves apart, so no picture crosses the middle; nine pictures go as 4
    // and 5. Each half asks for its own generator and reports its own pass, the first half before
    // the second.
    const auto half = pictures.size() / 2;
    auto first = ShuffleNew(std::vector<std::int32_t>(pictures.begin(), pictures.begin() + half), difficulty, source);
    const auto second =
        ShuffleNew(std::vector<std::int32_t>(pictures.begin() + half, pictures.end()), difficulty, source);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<std::int32_t> PictureDealer::RandomizeVariation(std::vector<std::int32_t> pictures, std::int32_t difficulty,
                                                            std::int32_t split, const ShuffleSource& source) {
    // At 0 or below no generator is requested and onPass is not called.
    if (difficulty <= 0) return pictures;
    return ShuffleNewSplit(std::move(pictures), difficulty, split, source);
}

void PictureDealer::RandomizeTileBasedOnDifficultyLevel(std::vector<TileInfo>& totalTileInfoList,
                                                        std::int32_t difficultyLevel, std::int32_t split,
                                                        const ShuffleSource& source) {
    std::vector<std::int32_t> pictures;
    pictures.reserve(totalTileInfoList.size());
    for (const auto& tile : totalTileInfoList)
        pictures.push_back(tile.imageId);
    pictures = RandomizeVariation(std::move(pictures), difficultyLevel, split, source);
    for (std::size_t i = 0; i < totalTileInfoList.size(); ++i)
        totalTileInfoList[i].imageId = pictures[i];
}

DealResult PictureDealer::Deal(const std::vector<TilePlacementData>& boardData,
                               const std::vector<std::int32_t>* gachaBoardData, const GridSO& gridSO,
                               const DealSettings& settings, const ShuffleSource& source) {
    ReuquestBoardInfo request(boardData, gachaBoardData ? *gachaBoardData : std::vector<std::int32_t>{},
                              settings.tileDensity, gridSO);
    request.CreateGachaIdList();
    const auto total = request.GetTotalTileCount();
    if (!request.IsTileCountIsValid()) {
        throw ArithmeticError(
            "BoardTileRandomGenerator,GetRandomGeneratedTileBoard tile count is not a multiple of 3. Current count: " +
            std::to_string(total));
    }
    DealResult result;
    result.goldenTilesInLevel = RoundUpToMultipleOfThree(settings.goldenTilesInLevel);
    result.numberOfVariation =
        NumberOfVariation(total, result.goldenTilesInLevel, settings.totalTilesUnlocked, settings.tileDensity);
    result.tiles = request.GetTotalTilesAvailableInLevel();
    FillImageToTilesBasedOnVariation(result.tiles, result.numberOfVariation, settings.totalTilesUnlocked);
    RandomizeTileBasedOnDifficultyLevel(result.tiles, settings.shuffle, settings.shuffleDiffSplitValue, source);
    result.tileImageIdDictionAry.reserve(result.tiles.size());
    // The map is keyed by tileId, so tiles sharing an id would collapse into the last one's
    // picture.
    for (const auto& tile : result.tiles)
        result.tileImageIdDictionAry[tile.tileId] = std::to_string(tile.imageId);
    return result;
}

std::int32_t PictureDealer::ShufflePowerupDifficulty(std::int32_t difficultyLevel, std::int32_t shufflePowerupCount,
                                                     std::int32_t threshold, std::int32_t& dropMultiplier) {
    // Threshold 0 cannot be a divisor, and count 0 would pass as a multiple, so both are ruled out
    // first. Count 6, threshold 3, difficulty 8 and multiplier 2 return 6 and raise the caller's
    // multiplier to 3, making the next drop larger.
    if (shufflePowerupCount != 0 && threshold != 0 && shufflePowerupCount % threshold == 0) {
        difficultyLevel -= dropMultiplier;
        ++dropMultiplier;
        engine::Log::Info("-- ShuffleDiffDropValue: Returned Difficulty: " + std::to_string(difficultyLevel) +
                          " ShufflePowerupCount " + std::to_string(shufflePowerupCount));
    }
    return difficultyLevel > 0 ? difficultyLevel : 1;
}

// Levels in neither list, including those above 100, give 0. The results 0 to 2 match the index
// range of kDrops in GetModifiedDifficulty.
std::int32_t PictureDealer::GetCurrentLevelDifficultyType(std::int32_t level) {
    static constexpr std::array kMedium{15, 24, 34, 39, 42, 49, 62, 67, 76, 87, 91};
    static constexpr std::array kHard{25, 27, 30, 31, 43, 50, 51, 52, 53, 57, 60, 70, 78, 79,
                                      82, 83, 84, 85, 86, 88, 89, 90, 92, 93, 95, 97, 98, 100};
    if (std::find(kHard.begin(), kHard.end(), level) != kHard.end()) return 2;
    if (std::find(kMedium.begin(), kMedium.end(), level) != kMedium.end()) return 1;
    return 0;
}

std::int32_t PictureDealer::GetModifiedDifficulty(std::int32_t startDifficulty, std::int32_t currentLevelDifficultyType,
                                                  std::int32_t attemptNumber,
                                                  const std::function<std::int32_t(std::int32_t)>& dynamicDifficulty) {
    struct Drop {
        std::int32_t threshold;
        std::int32_t firstDrop;
    };
    static constexpr std::array<Drop, 3> kDrops{{{1, 1}, {2, 2}, {4, 2}}};
    // An unknown type returns 0, below the floor of 1 for known types; RandomizeVariation leaves
    // pictures unshuffled at 0.
    if (currentLevelDifficultyType < 0 || currentLevelDifficultyType >= static_cast<std::int32_t>(kDrops.size())) {
        return 0;
    }
    const auto drop = kDrops[currentLevelDifficultyType];
    std::int32_t gear = startDifficulty;
    // Drops begin after the threshold and grow by one per attempt: type 1 starting at 8 stays at 8
    // through attempt 2, then falls to 6 at attempt 3 and 5 at attempt 4.
    if (attemptNumber > drop.threshold) gear -= drop.firstDrop + (attemptNumber - drop.threshold - 1);
    if (dynamicDifficulty) gear = dynamicDifficulty(gear);
    engine::Log::Info(fmt::format("GetModifiedDifficulty, AttemptNumber:{0}, Start:{1}, Modified:{2}", attemptNumber,
                                  startDifficulty, gear));
    // The floor comes after dynamicDifficulty and the log line, so the logged value can be lower
    // than the one returned.
    return gear < 2 ? 1 : gear;
}

}  // namespace Quillon
