/*
 * Runs a deal from start to finish: difficulty values, picture range and golden tile count go into
 * PictureDealer, and the pictures that come back land in the static table tileImageIdDictionAry.
 * GetImageId reads that table, so a board has to be dealt before a tile asks for its picture. A
 * later shuffle takes the pictures of the given ids from the same table, re-deals them and writes
 * them back. Both paths draw their chance from the one ShuffleSource held by Source(), and a new
 * deal replaces the table of the previous board.
 */
#include "board/tiles/BoardTileRandomgenerator.h"

#include <exception>
#include <memory>

#include "board/bridge/BoardLevelFlow.h"
#include "board/bridge/BoardServices.h"
#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/difficulty/GlobalDifficultyManager.h"
#include "engine/core/Random.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {
// Built on first use and then kept, so a source set through SetShuffleSource stays in force for
// later deals and shuffles until it is set again.
ShuffleSource& Source() {
    static ShuffleSource source = BoardTileRandomgenerator::DefaultShuffleSource();
    return source;
}
const char* GameTypeName(GameType type) {
    return type == GameType::DailyPuzzle ? "DailyPuzzle" : "LevelMatch";
}
}  // namespace

ShuffleSource BoardTileRandomgenerator::DefaultShuffleSource() {
    ShuffleSource source;
    // A generator of its own for every pass, seeded from the game's source, which the system seeds.
    source.newGenerator = [] {
        // The generator sits behind a shared pointer, so copies of the returned callable carry on
        // one sequence instead of replaying it. A bound of 0 or less yields 0 without drawing.
        auto random = std::make_shared<engine::Random>(engine::Random::Shared().Next());
        return DrawBelow([random](int bound) { return bound > 0 ? random->Range(0, bound) : 0; });
    };
    source.onPass = [] { BoardServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX, 1.0f); };
    return source;
}

void BoardTileRandomgenerator::SetShuffleSource(ShuffleSource source) {
    // Only newGenerator is tested: a source that has it is kept as given, even with an empty
    // onPass.
    Source() = source.newGenerator ? std::move(source) : DefaultShuffleSource();
}

void BoardTileRandomgenerator::GenerateRandomBoardBasedOnDifficultyLevel(
    const std::vector<TilePlacementData>& boardData, const std::vector<std::int32_t>* gachaBoardData,
    const GridSO& gridSO, std::int32_t goldenTiles, std::int32_t levelNumber, std::int32_t subLevelNumber) {
    level = levelNumber;
    subLevel = subLevelNumber;
    shufflePowerupDropThreshold_Multiplier = 1;
    QuillonUtils::LogError("BoardTileRandomgenerator.level : " + std::to_string(level) +
                           " BoardTileRandomgenerator.subLevel : " + std::to_string(subLevel));
    QuillonUtils::Log(fmt::format("<color=cyan>GameType: {0}    Level: {1}_{2} BoardCount: {3} </color>",
                                  GameTypeName(GlobalVariables::SelectedGameType), level, subLevel, boardData.size()));
    // Emptied before the deal, so when Deal throws, no id has a picture, GetImageId throws for
    // whatever id it is asked, and the event at the end is not sent.
    tileImageIdDictionAry.clear();

    DealSettings settings;
    settings.tileDensity = GetTileDensityDifficulty();
    // The range is written back to the global because FillImageToTilesBasedOnVariation reads it
    // from there.
    GlobalVariables::TotalTilesUnlocked =
        PictureDealer::PictureRange(GlobalVariables::TotalTilesUnlocked, GlobalVariables::HighestUnlockedLevel,
                                    static_cast<std::int32_t>(GlobalVariables::unlockedTileHolder.size()));
    settings.totalTilesUnlocked = GlobalVariables::TotalTilesUnlocked;
    settings.goldenTilesInLevel = goldenTiles;
    // With the debug switch on, the debug value replaces the one from the difficulty curves.
    settings.shuffle =
        GlobalVariables::canSliderDebugShuffleDiff ? GlobalVariables::shuffleDifficulty_Debug : GetShuffleDifficulty();
    settings.shuffleDiffSplitValue = GlobalVariables::shuffleDiffSplitValue;

    // Throws before anything is dealt when the count is not a multiple of three.
    auto result = PictureDealer::Deal(boardData, gachaBoardData, gridSO, settings, Source());
    tileImageIdDictionAry = std::move(result.tileImageIdDictionAry);
    numberOfVariation = result.numberOfVariation;
    goldenTilesInLevel = result.goldenTilesInLevel;
    // Sent last, so that listeners already find the new pictures and counts.
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_BOARD_GENERATED);
}

void BoardTileRandomgenerator::ShuffleBoardAgain(const std::vector<std::string>& shuffleItemData) {
    try {
        // The count is updated before the difficulty is worked out, since ShufflePowerupDifficulty
        // reads it back from the flow.
        if (auto* flow = BoardLevelFlow::Get()) flow->UpdateShufflePowerupCount(true);
        const auto difficulty = ShufflePowerupDifficulty(GetShuffleDifficulty());
        // The work is done on a copy: an undealt id, or a picture id that is not a number, throws
        // in the loop before SaveTileInfoToDictionary has touched the table.
        std::vector<TileInfo> tiles;
        tiles.reserve(shuffleItemData.size());
        for (const auto& id : shuffleItemData) {
            TileInfo tile;
            tile.tileId = id;
            tile.imageId = std::stoi(GetImageId(id));
            tiles.push_back(std::move(tile));
        }
        RandomizeTileBasedOnDifficultyLevel(tiles, difficulty);
        SaveTileInfoToDictionary(tiles);
    } catch (const std::exception& error) {
        QuillonUtils::LogError(std::string("Exception: ") + error.what());
    }
}

void BoardTileRandomgenerator::FillImageToTilesBasedOnVariation(std::vector<TileInfo>& tileList,
                                                                std::int32_t variation) {
    PictureDealer::FillImageToTilesBasedOnVariation(tileList, variation, GlobalVariables::TotalTilesUnlocked);
}

void BoardTileRandomgenerator::RandomizeTileBasedOnDifficultyLevel(std::vector<TileInfo>& totalTileInfoList,
                                                                   std::int32_t difficultyLevel) {
    PictureDealer::RandomizeTileBasedOnDifficultyLevel(totalTileInfoList, difficultyLevel,
                                                       GlobalVariables::shuffleDiffSplitValue, Source());
}

void BoardTileRandomgenerator::SaveTileInfoToDictionary(const std::vector<TileInfo>& totalTileInfoList) {
    // Overwrites the listed ids and leaves other entries alone, so shuffling part of a board keeps
    // the pictures of the rest.
    for (const auto& tile : totalTileInfoList)
        tileImageIdDictionAry[tile.tileId] = std::to_string(tile.imageId);
}

// The reference points into the table and holds only until the next deal clears it; TileEntity
// keeps a copy for that reason.
const std::string& BoardTileRandomgenerator::GetImageId(const std::string& tileId) {
    const auto found = tileImageIdDictionAry.find(tileId);
    if (found == tileImageIdDictionAry.end()) {
        throw KeyNotFoundError("BoardTileRandomgenerator,GetImageId key not found in Dictionary " + tileId);
    }
    return found->second;
}

std::int32_t BoardTileRandomgenerator::GetTileDensityDifficulty() {
    const auto manager = DifficultyCurvesManager::instance;
    return manager ? manager->GetTileDensityDifficulty() : 0;
}

std::int32_t BoardTileRandomgenerator::GetShuffleDifficulty() {
    const auto manager = DifficultyCurvesManager::instance;
    return manager ? manager->GetShuffleDifficulty() : 0;
}

std::int32_t BoardTileRandomgenerator::ShufflePowerupDifficulty(std::int32_t difficultyLevel) {
    const auto* flow = BoardLevelFlow::Get();
    // Without a flow the powerup count is taken as 0.
    return PictureDealer::ShufflePowerupDifficulty(difficultyLevel, flow ? flow->ShufflePowerupCount() : 0,
                                                   QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD,
                                                   shufflePowerupDropThreshold_Multiplier);
}

std::int32_t BoardTileRandomgenerator::GetModifiedDifficulty(std::int32_t startDifficulty,
                                                             std::int32_t currentLevelDifficultyType,
                                                             std::int32_t attemptNumber) {
    // Without a manager a gear stands for itself, so gear 3 gives the value 3.
    return PictureDealer::GetModifiedDifficulty(startDifficulty, currentLevelDifficultyType, attemptNumber,
                                                [](std::int32_t gear) {
                                                    const auto manager = GlobalDifficultyManager::Instance;
                                                    return manager ? manager->GetDynamicDifficultyValue(gear) : gear;
                                                });
}

}  // namespace Quillon
