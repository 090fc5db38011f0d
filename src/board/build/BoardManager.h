#pragma once

// The board of the gameplay window. For one level key it loads the layout, has the dealer give every tile a
// picture, builds the layers of tiles, the tile stacks and three empty return stacks, marks the golden
// tiles, schedules the coverage rule and, a second after the build, announces that the board has settled.
// While the board is played it hands every tapped tile to the level flow, and it carries out the board side
// of undo, the mixer and the return of three.
//
// A board that cannot be built (no layout for the key, a tile count that is not a multiple of three) is left
// empty and reported: InitializeNewBoard answers false and lastBuildError says why, so the level flow can
// return home without costing a life.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/rules/TilePlacementData.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace Quillon {

class TileEntity;
class GachaTile;

class BoardManager : public engine::Component {
public:
    static inline engine::Ref<BoardManager> instance;

    BoardManager();

    // Builds the board of the key; false, with lastBuildError set and nothing on the board, when it cannot.
    bool InitializeNewBoard(const std::string& levelKey);
    void OnClickTileEntity(const std::string& tileImageId, engine::Vec2 globalPosition, bool isGoldenTile,
                           engine::Ref<TileEntity> spawnedTile);
    // No tile left on the board, in a stack or in a return stack.
    bool IsBoardEmpty() const;
    std::int32_t GetCountOfGoldenTilesRemainingInLevel(bool forInitialization);
    // Tiles on the board, in the stacks and in the return stacks; the tray's are not counted.
    std::int32_t GetTilesCountInTheLevel() const;

    // Power-ups: the tile goes back where it came from; the mixer re-deals every tile still in play and
    // carries the golden parts over; tiles from the tray go into the return stacks.
    void UndoTileEntity(engine::Ref<TileEntity> t);
    void OnClickShuffle();
    // Removes and answers the first saved golden part count; -1 when none is left.
    std::int32_t GetRemainingGoldenTilePartCount();
    void OnClickReturn3(const std::vector<engine::Ref<TileEntity>>& tileEntities);
    int GetReturn3TileIndex() const;

    engine::Ref<engine::Object> GetOrSpawnNewLayer(int layerIndex);
    engine::Ref<engine::Object> CreateNewLayer(int layerIndex);
    void ReorderAllLayers();
    void AssignGoldenTiles(std::int32_t goldenTilesInLevel);
    // Waits `delay` seconds, then runs the coverage rule on the board, every stack and every return stack.
    engine::Routine RunBlockingAlgorithmAtADelay(float delay);

    engine::Ref<engine::Object> boardParent;
    engine::Ref<engine::Object> gachaParent;
    engine::Ref<engine::Object> return3Parent;
    engine::Ref<engine::Object> heightAdjuster;
    std::string tileEntityDummy = "TileEntity";  // template addresses
    std::string gachaTileDummy = "GachaTile";
    std::vector<engine::Vec2> horizontalGachaPositions{{40, 0}, {40, 0}, {40, -210}, {40, -210}};
    std::vector<engine::Vec2> verticalGachaPositionsOdd{{0, 0},   {-170, 0}, {170, 0}, {-340, 0},
                                                        {340, 0}, {-510, 0}, {510, 0}};
    std::vector<engine::Vec2> verticalGachaPositionsEven{{85, 0}, {-85, 0}, {255, 0}, {-255, 0}, {425, 0}, {-425, 0}};
    std::vector<TilePlacementData> gridBoardData;
    std::vector<std::int32_t> gachaBoardData;
    std::map<int, engine::Ref<engine::Object>> layerHolderDictionary;
    std::vector<engine::Ref<GachaTile>> gachaTilesList;
    std::vector<engine::Ref<GachaTile>> return3TileList;
    std::vector<engine::Ref<TileEntity>> allTilesList;
    std::vector<std::int32_t> listOfGoldenTilePartCount;
    std::vector<std::int32_t> cellRowsList;
    std::string levelKey;
    std::int32_t level = 1;
    std::int32_t subLevel = 0;
    std::int32_t boardHeight = 0;
    std::int32_t boardWidth = 0;

    // Why the last build failed; empty after a good one.
    std::string lastBuildError;

protected:
    // Brings what the board needs beside it when the window has none: the coverage component, the tile
    // pictures and the tile and stack templates.
    void Awake() override;

private:
    void UpdateLevelVariables();
    void SpawnGridBoard();
    void SpawnGachaBoard();
    void SpawnReturn3Board();
    void SizeHeightAdjuster();
    std::vector<engine::Ref<TileEntity>> TilesUnder(const engine::Ref<engine::Object>& container) const;
    void StartCoverageRun(float delay);
};

}  // namespace Quillon
