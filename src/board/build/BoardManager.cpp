/*
 * Turns a level key into a playable board and carries out the moves that change it afterwards.
 * InitializeNewBoard resets the shared lists, copies the level's data, has the dealer work on it
 * and then spawns layers, stacks and return stacks. Taps, undo, the mixer and the return of three
 * work on the objects and lists which that build left behind, so they need a successful build
 * first. Whatever moves or re-deals tiles ends by scheduling a coverage run, because an earlier
 * result no longer fits the board.
 */
#include "board/build/BoardManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "board/bridge/BoardLevelFlow.h"
#include "board/bridge/BoardServices.h"
#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/grid/GridManager.h"
#include "board/rules/GoldenTilesData.h"
#include "board/rules/LevelKey.h"
#include "board/tiles/BlockingAlgo.h"
#include "board/tiles/BoardTemplates.h"
#include "board/tiles/BoardTileRandomgenerator.h"
#include "board/tiles/GachaTile.h"
#include "board/tiles/SpriteHolder.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Templates.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using Orientation = CoreData::GachaTileOrientation;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

BoardManager::BoardManager() {
    instance = this;
}

void BoardManager::Awake() {
    if (!BlockingAlgo::instance) GetObject().Add<BlockingAlgo>();
    if (!SpriteHolder::instance) GetObject().Add<SpriteHolder>();
    // One missing address is enough to register the templates: the grid needs the tile template,
    // while both the stacks and the return stacks need the other one.
    if (!engine::Templates::Has(tileEntityDummy) || !engine::Templates::Has(gachaTileDummy)) RegisterBoardTemplates();
}

// Drops everything from an earlier build first, since the lists refer to its objects. The checks
// that can refuse a level come before the first spawn, so those exits have nothing to take down; a
// failure during spawning is undone in the second catch block.
bool BoardManager::InitializeNewBoard(const std::string& key) {
    layerHolderDictionary.clear();
    gachaTilesList.clear();
    return3TileList.clear();
    allTilesList.clear();
    listOfGoldenTilePartCount.clear();
    cellRowsList.clear();
    gridBoardData.clear();
    gachaBoardData.clear();
    lastBuildError.clear();
    for (const auto& parent : {boardParent, gachaParent, return3Parent}) {
        if (!parent) continue;
        for (const auto& child : parent->Children())
            Object::Destroy(child);
    }

    // Must be set before the steps below: UpdateLevelVariables parses it, and the golden-tile
    // count is looked up with it.
    levelKey = key;
    UpdateLevelVariables();
    QuillonUtils::Log("<color=cyan>Loading : " + key + " data from GridManager </color>");

    const auto grid = GridManager::instance;
    if (!grid || !grid->levelData) {
        lastBuildError = "Level " + key + " cannot be built: the level data is not loaded.";
        QuillonUtils::LogError(lastBuildError);
        return false;
    }
    const bool daily = GlobalVariables::SelectedGameType == GameType::DailyPuzzle;
    const auto* placements = daily ? grid->GetDailyPuzzleLevelData(key) : grid->GetNormalLevelData(key);
    // Daily puzzles have no tile stacks, so gachaBoardData stays empty for them and the dealer
    // receives null in its place.
    const auto* stacks = daily ? nullptr : grid->GetGachaBoardData(key);
    // The board works on its own copies, so the dealer is handed these lists and not the ones held
    // by the grid manager.
    if (placements) gridBoardData = *placements;
    if (stacks) gachaBoardData = *stacks;
    // The first entry of gachaBoardData is the layout flag, so stacks exist only from two entries
    // on: {-2} alone is no board, while {-2, 6} is one stack of 6 tiles. A level with stacks and
    // no grid tiles is accepted.
    if (gridBoardData.empty() && gachaBoardData.size() < 2) {
        lastBuildError = "Level " + key + " cannot be built: it has no board.";
        QuillonUtils::LogError(lastBuildError);
        return false;
    }
    for (const auto& placement : gridBoardData) {
        // SpawnGridBoard builds each tile id from this address. Testing all placements here
        // refuses a bad level before the dealer runs and before a single tile is placed.
        if (!GridSO::ParseAddress(grid->GetGridPositionByIndex(placement.index))) {
            lastBuildError = "Level " + key + " cannot be built: cell " + std::to_string(placement.index) +
                             " is not in the grid's address table.";
            QuillonUtils::LogError(lastBuildError);
            return false;
        }
    }

    // Counted before the deal because the dealer takes the number. The delayed assignment further
    // down uses this same value.
    const auto goldenTilesInLevel = GetCountOfGoldenTilesRemainingInLevel(true);
    try {
        BoardTileRandomgenerator::GenerateRandomBoardBasedOnDifficultyLevel(
            gridBoardData, gachaBoardData.empty() ? nullptr : &gachaBoardData, grid->gridSO(), goldenTilesInLevel,
            level, subLevel);
    } catch (const std::exception& error) {
        // The dealer reports a board it cannot deal by throwing. Nothing has been spawned at this
        // point, so recording the reason is enough.
        lastBuildError = "Level " + key + " cannot be built: " + error.what();
        QuillonUtils::LogError(lastBuildError);
        return false;
    }
    // Daily boards report no gear: for a daily key with a board number the difficulty manager
    // leaves currentGear as an earlier board set it.
    if (!daily && DifficultyCurvesManager::instance) {
        BoardServices::SetDifficultyLevel(DifficultyCurvesManager::instance->currentGear);
    }

    // The size comes before the first layer, because CreateNewLayer gives each holder boardWidth
    // and boardHeight.
    boardWidth = QuillonConfig::GRID_COLUMN_COUNT * QuillonConfig::cellSize;
    boardHeight = QuillonConfig::GRID_ROW_COUNT * QuillonConfig::cellSize;
    if (boardParent)
        boardParent->Rect().SetSizeDelta({static_cast<float>(boardWidth), static_cast<float>(boardHeight)});
    try {
        // Layer 0 is made even for a level that has only stacks, so the layer dictionary is not
        // empty after a good build.
        CreateNewLayer(0);
        if (!gridBoardData.empty()) SpawnGridBoard();
        if (gachaBoardData.size() >= 2) SpawnGachaBoard();
        SpawnReturn3Board();
    } catch (const std::exception& error) {
        // Half a board is no board: take down what was placed.
        for (const auto& parent : {boardParent, gachaParent, return3Parent}) {
            if (!parent) continue;
            for (const auto& child : parent->Children())
                Object::Destroy(child);
        }
        // The lists must not keep references to the objects just taken down; IsBoardEmpty and the
        // tile count walk this dictionary.
        layerHolderDictionary.clear();
        gachaTilesList.clear();
        return3TileList.clear();
        lastBuildError = "Level " + key + " cannot be built: " + error.what();
        QuillonUtils::LogError(lastBuildError);
        return false;
    }
    // Runs after SpawnGridBoard, which fills cellRowsList, the source of the height.
    SizeHeightAdjuster();

    auto self = Ref<BoardManager>(this);
    if (goldenTilesInLevel >= 1) {
        // The count is captured by value, and self is tested again when the callback runs because
        // the board may be gone by then.
        QuillonUtils::DelayedCallback(self, 0.1, [self, goldenTilesInLevel] {
            if (self) self->AssignGoldenTiles(goldenTilesInLevel);
        });
    } else if (auto* flow = BoardLevelFlow::Get()) {
        flow->ToggleGoldenTileCollectionPanel(false);
    }
    // Comes after the golden tiles are due at 0.1 seconds. Unlike the direct runs made while
    // spawning, this one also takes in the return stacks.
    StartCoverageRun(0.2f);

    if (daily) {
        BoardServices::RecordDailyPuzzleStarted(GlobalVariables::HighestUnlockedLevel);
    } else {
        BoardServices::RecordLevelStarted();
    }
    // Reached only after a successful build, so a refused level never announces that it has
    // settled. One second leaves room for the golden tiles at 0.1 and the coverage run at 0.2.
    QuillonUtils::DelayedCallback(
        self, 1.0, [] { EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_SETTLED); });
    return true;
}

// A key that does not parse gives level 0 and board 0, which replaces the values of the level
// before it.
void BoardManager::UpdateLevelVariables() {
    const auto key = LevelKey::Parse(levelKey);
    level = key ? key->level : 0;
    subLevel = key ? key->board : 0;
}

void BoardManager::SpawnGridBoard() {
    const auto grid = GridManager::instance;
    const auto cell = static_cast<float>(QuillonConfig::cellSize);
    for (const auto& placement : gridBoardData) {
        // The id joins layer and grid address with an underscore. It is all that Init receives
        // about the place, and the tile's layer, row and column are read only after that call.
        const auto id = std::to_string(placement.layer) + "_" + grid->GetGridPositionByIndex(placement.index);
        auto object = engine::Templates::Instantiate(tileEntityDummy, boardParent);
        auto tile = object->Get<TileEntity>();
        tile->Init(id, false);
        const auto parent = GetOrSpawnNewLayer(tile->layer);
        // Rows grow downwards while y grows upwards, hence the minus: column 2, row 3 lands at x =
        // 2 cells, y = -3 cells within its layer.
        tile->SetPosition(parent, {static_cast<float>(tile->column) * cell, -static_cast<float>(tile->row) * cell});
        cellRowsList.push_back(tile->row);
    }
    // Holders are created in the order in which their layers turn up in the data, so the final
    // order can be set only once all placements are spawned.
    ReorderAllLayers();
    if (BlockingAlgo::instance) BlockingAlgo::instance->RunBlockingAlgo(boardParent);
}

Ref<Object> BoardManager::GetOrSpawnNewLayer(int layerIndex) {
    const auto found = layerHolderDictionary.find(layerIndex);
    // An entry whose holder no longer exists is treated as missing and replaced, so undo gets a
    // usable parent for its tile.
    if (found != layerHolderDictionary.end() && found->second) return found->second;
    return CreateNewLayer(layerIndex);
}

Ref<Object> BoardManager::CreateNewLayer(int layerIndex) {
    auto holder = Object::Create("Layer_" + std::to_string(layerIndex), boardParent);
    holder->Rect().SetSizeDelta({static_cast<float>(boardWidth), static_cast<float>(boardHeight)});
    layerHolderDictionary[layerIndex] = holder;
    // The index is clamped to the children present, the new holder included. If layer 3 is created
    // while only layer 0 exists, there are two children and it goes to index 1; ReorderAllLayers
    // corrects such positions once more layers exist.
    if (boardParent) holder->SetSiblingIndex(std::min(layerIndex, boardParent->ChildCount() - 1));
    holder->Rect().SetAnchoredPosition({0, 0});
    return holder;
}

// Walks the layers upwards, so that each one is put in its place after the lower ones and layer n
// ends as child n.
void BoardManager::ReorderAllLayers() {
    const int count = static_cast<int>(layerHolderDictionary.size());
    for (int n = 0; n < count; ++n) {
        const auto found = layerHolderDictionary.find(n);
        if (found != layerHolderDictionary.end() && found->second) found->second->SetSiblingIndex(n);
    }
}

// Entry 0 selects the layout and each later entry is the tile count of one stack: {-2, 4, 5} makes
// two vertical stacks of 4 and 5 tiles. The list must have at least two entries, which
// InitializeNewBoard checks before calling.
void BoardManager::SpawnGachaBoard() {
    const std::int32_t flag = gachaBoardData[0];
    const int count = static_cast<int>(gachaBoardData.size());
    for (int s = 0; s <= count - 2; ++s) {
        auto object = engine::Templates::Instantiate(gachaTileDummy, gachaParent);
        auto stack = object->Get<GachaTile>();
        // Pushed in spawn order, so the list index equals s, the number given to Init.
        // UndoTileEntity finds the stack of a tile by that index.
        gachaTilesList.push_back(stack);
        const int tiles = gachaBoardData[s + 1];
        Vec2 position{};
        if (flag == -2) {
            stack->Init(Orientation::Vertical_Highest_At_Bottom, s, tiles);
            // The flag is part of count, so an odd count means an even number of stacks. With {-2,
            // 4, 5} count is 3, and the two stacks take x = 85 and x = -85 from the even table. A
            // stack beyond the end of the table stays at the origin.
            const auto& table = count % 2 == 1 ? verticalGachaPositionsEven : verticalGachaPositionsOdd;
            if (s < static_cast<int>(table.size())) position = table[s];
        } else {
            const Vec2 p = s < static_cast<int>(horizontalGachaPositions.size()) ? horizontalGachaPositions[s] : Vec2{};
            // Odd stacks go to the right of the centre and even ones to the left, mirrored. The
            // table gives the gap to the inner edge, so half the container width is added: with a
            // gap of 40 and a width of 200 the centres lie at 140 and -140. The width is read
            // after Init has run.
            if (s % 2 == 1) {
                stack->Init(Orientation::Horizontal_Highest_On_Left, s, tiles);
                position = {p.x + stack->containerSize.x * 0.5f, p.y};
            } else {
                stack->Init(Orientation::Horizontal_Highest_On_Right, s, tiles);
                position = {-(p.x + stack->containerSize.x * 0.5f), p.y};
            }
        }
        object->Rect().SetAnchoredPosition(position);
        if (BlockingAlgo::instance) BlockingAlgo::instance->RunBlockingAlgoForGachaTile(stack);
    }
}

// Builds three stacks with no tiles, side by side and one tile size apart. Their order in
// return3TileList must stay that of their spawning, because an undone tile finds its stack through
// return3Position.
void BoardManager::SpawnReturn3Board() {
    const auto tile = static_cast<float>(QuillonConfig::tileSize);
    const std::array<Vec2, 3> positions{Vec2{-tile, 20}, Vec2{0, 20}, Vec2{tile, 20}};
    for (int i = 0; i < 3; ++i) {
        auto object = engine::Templates::Instantiate(gachaTileDummy, return3Parent);
        auto stack = object->Get<GachaTile>();
        return3TileList.push_back(stack);
        stack->Init(Orientation::Vertical_Highest_On_Top, i, 0);
        object->Rect().SetAnchoredPosition(positions[i]);
    }
}

void BoardManager::SizeHeightAdjuster() {
    if (!heightAdjuster) return;
    const auto cell = QuillonConfig::cellSize;
    int height = 2 * cell;
    if (!cellRowsList.empty()) {
        const int maxRow = *std::max_element(cellRowsList.begin(), cellRowsList.end());
        // Rows count from zero, so maxRow + 1 rows are in use, and boards up to row 10 get one
        // spare row. Row 10 gives 12 cells and row 11 gives 12 as well. Without grid tiles the
        // height stays at 2 cells.
        height = cell * (maxRow <= 10 ? maxRow + 2 : maxRow + 1);
    }
    heightAdjuster->Rect().SetSizeDelta(
        {static_cast<float>(QuillonConfig::GRID_COLUMN_COUNT * cell), static_cast<float>(height)});
}

// Looks exactly two levels down, container to holder to tile, which fits layers, stacks and return
// stacks alike. Children without a TileEntity are skipped, and a missing container gives an empty
// list.
std::vector<Ref<TileEntity>> BoardManager::TilesUnder(const Ref<Object>& container) const {
    std::vector<Ref<TileEntity>> tiles;
    if (!container) return tiles;
    for (const auto& holder : container->Children())
        for (const auto& child : holder->Children())
            if (auto tile = child->Get<TileEntity>()) tiles.push_back(tile);
    return tiles;
}

// --- golden tiles ---------------------------------------------------------------------------------------------

std::int32_t BoardManager::GetCountOfGoldenTilesRemainingInLevel(bool forInitialization) {
    const auto key = LevelKey::Parse(levelKey);
    if (!key) return 0;
    // While a level is being set up, a key with board number 0 has no golden tiles. Any other
    // caller gets the count of board 1 of the same level for such a key.
    if (forInitialization && key->board == 0) return 0;
    const auto lookup = key->board == 0 ? LevelKey::Make(key->level, 1) : levelKey;
    const auto count = GoldenTilesData::GetCountOfGoldenTilesInLevel(lookup);
    if (count == 0) return 0;
    const auto remaining = count - PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
    if (remaining < 0) {
        QuillonUtils::LogWarning(fmt::format(
            "BoardManger, GetCountOfGoldenTilesRemainingInLevel, negative remainingGoldenTiles:{0}", remaining));
        // More collected than the level holds means the saved number does not belong to it. With 6
        // in the level and 9 saved the result would be -3, so the saved number is reset to 0 and
        // all 6 are reported.
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
        return count;
    }
    return remaining;
}

// Picks one picture for the golden tiles and marks tiles that carry it. It runs once the board
// stands, since it reads the pictures of spawned tiles. Exceptions are logged here, so a failure
// leaves the board playable without golden tiles.
void BoardManager::AssignGoldenTiles(std::int32_t goldenTilesInLevel) {
    try {
        allTilesList = TilesUnder(boardParent);
        const auto stackTiles = TilesUnder(gachaParent);
        allTilesList.insert(allTilesList.end(), stackTiles.begin(), stackTiles.end());

        // A vector of pairs keeps the pictures in the order in which they are first met, grid
        // tiles before stack tiles; a map would sort them by id.
        std::vector<std::pair<std::string, std::int32_t>> counts;
        for (const auto& tile : allTilesList) {
            if (!tile) continue;
            auto found = std::find_if(counts.begin(), counts.end(),
                                      [&](const auto& entry) { return entry.first == tile->tileImageId; });
            if (found == counts.end()) {
                counts.emplace_back(tile->tileImageId, 1);
            } else {
                ++found->second;
            }
        }

        const auto count = GetCountOfGoldenTilesRemainingInLevel(false);
        // Cleared before the early return below, so the mixer does not go on using the picture of
        // the previous board.
        GlobalVariables::goldenTileImageId.clear();
        auto* flow = BoardLevelFlow::Get();
        if (count == 0) {
            if (flow) flow->ToggleGoldenTileCollectionPanel(false);
            return;
        }
        const auto choice = GoldenTilesData::ChooseGoldenPicture(counts, goldenTilesInLevel);
        if (choice.shortfall > 0) {
            // The tiles no picture could carry count as collected, on top of what was collected before.
            const auto collected = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0);
            // Counting the shortfall as collected keeps the level's total reachable: with 3
            // collected and a shortfall of 3, 6 is saved. The counter text below still uses the
            // remaining count read before this change.
            PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel,
                                                       collected + choice.shortfall);
            QuillonUtils::LogWarning(fmt::format(
                "BoardManager,AssignGoldenTiles, No suitable match found, GoldenTile count:{0}", goldenTilesInLevel));
        }
        // The mixer carries golden parts over to tiles of this picture.
        GlobalVariables::goldenTileImageId = choice.imageId;
        if (flow) {
            flow->ToggleGoldenTileCollectionPanel(true);
            flow->UpdateGoldenTileCount(fmt::format("0/{0}", std::min(choice.target, count)));
        }
        int marked = 0;
        for (const auto& tile : allTilesList) {
            // Stops at the target, so further tiles with the chosen picture stay ordinary. Grid
            // tiles are marked before stack tiles, following the order of allTilesList.
            if (marked >= choice.target) break;
            if (tile && tile->tileImageId == choice.imageId) {
                tile->SetTileAsGoldenTile();
                ++marked;
            }
        }
        QuillonUtils::Log(fmt::format("Golden Tiles assigned, count:{0}", goldenTilesInLevel));
    } catch (const std::exception& error) {
        QuillonUtils::LogError(std::string("Exception: ") + error.what());
    }
}

// --- coverage and taps ------------------------------------------------------------------------------------------

engine::Routine BoardManager::RunBlockingAlgorithmAtADelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Looked up after the wait, so the run uses the component and the stacks that exist then, not
    // those from the time it was scheduled.
    const auto algo = BlockingAlgo::instance;
    if (!algo) co_return;
    algo->RunBlockingAlgo(boardParent);
    for (const auto& stack : gachaTilesList)
        algo->RunBlockingAlgoForGachaTile(stack);
    for (const auto& stack : return3TileList)
        algo->RunBlockingAlgoForGachaTile(stack);
}

// Each call starts a routine of its own and does not stop one that is still waiting. Several runs
// may therefore follow each other, each working from the board as it is at that moment.
void BoardManager::StartCoverageRun(float delay) {
    StartRoutine(RunBlockingAlgorithmAtADelay(delay));
}

void BoardManager::OnClickTileEntity(const std::string& tileImageId, Vec2 globalPosition, bool isGoldenTile,
                                     Ref<TileEntity> spawnedTile) {
    if (auto* flow = BoardLevelFlow::Get()) {
        flow->NewTileSelected(tileImageId, globalPosition, isGoldenTile, spawnedTile);
        // Asked only after the tray has been given the tile, so the answer can take the new tile
        // into account.
        if (!flow->GetMatchPossible(tileImageId)) flow->CheckForBoosterTutorial();
    }
    // Coverage runs even when no flow is registered. The short delay gives the tray time to take
    // the tile away from its place.
    StartCoverageRun(spawnedTile && spawnedTile->isGachaTile ? 0.05f : 0.06f);
}

// Holders and stacks outlive their tiles, so their children are what counts, not their own
// presence. A missing return parent counts as empty.
bool BoardManager::IsBoardEmpty() const {
    const int holders = static_cast<int>(layerHolderDictionary.size());
    for (int n = 0; n < holders; ++n) {
        const auto found = layerHolderDictionary.find(n);
        if (found != layerHolderDictionary.end() && found->second && found->second->ChildCount() > 0) return false;
    }
    if (gachaParent) {
        for (const auto& stack : gachaParent->Children())
            if (stack->ChildCount() > 0) return false;
    }
    return !return3Parent || return3Parent->GetAllInChildren<TileEntity>(true).empty();
}

// Layers and stacks are counted by their children, whatever those are, so only tiles may be
// parented there. Return stacks are searched for TileEntity components instead.
std::int32_t BoardManager::GetTilesCountInTheLevel() const {
    std::int32_t count = 0;
    for (const auto& [layer, holder] : layerHolderDictionary)
        if (holder) count += holder->ChildCount();
    if (gachaParent) {
        for (const auto& stack : gachaParent->Children())
            count += stack->ChildCount();
    }
    if (return3Parent) count += static_cast<std::int32_t>(return3Parent->GetAllInChildren<TileEntity>(true).size());
    return count;
}

// --- power-ups ----------------------------------------------------------------------------------------------------

void BoardManager::UndoTileEntity(Ref<TileEntity> t) {
    if (!t) return;
    auto self = Ref<BoardManager>(this);
    // Coverage waits for the tile to be back in its place.
    auto onBack = [self] {
        if (self) self->StartCoverageRun(0);
    };
    // Tested before isGachaTile, because a tile that passed through a return stack goes back to
    // that stack and not to its first place. If the stack cannot be found, the branches below
    // apply.
    if (t->hasTileBeenReturned) {
        // A negative position turns into a huge unsigned number and fails the range check, so no
        // separate test is needed.
        const auto index = static_cast<std::size_t>(t->return3Position);
        if (index < return3TileList.size() && return3TileList[index]) {
            const auto stack = return3TileList[index];
            // The number of tiles already in the stack is passed along as the tile's place in it.
            t->UndoTileForReturn3(stack->GetObjectRef(), stack->GetChildCount(), onBack);
            return;
        }
    }
    if (t->isGachaTile) {
        // For a stack tile, row holds the number of its stack and not a grid row. When that stack
        // is missing the tile is not moved and no coverage run follows.
        const auto index = static_cast<std::size_t>(t->row);
        if (index < gachaTilesList.size() && gachaTilesList[index]) {
            t->UndoTile(gachaTilesList[index]->GetObjectRef(), onBack);
        }
        return;
    }
    t->UndoTile(GetOrSpawnNewLayer(t->layer), onBack);
}

// Works in two passes: first it collects the ids and golden part counts, then the dealer deals for
// those ids, and only then does each tile refresh itself. Refreshing earlier would show the old
// deal.
void BoardManager::OnClickShuffle() {
    listOfGoldenTilePartCount.clear();
    const auto boardTiles = TilesUnder(boardParent);
    const auto stackTiles = TilesUnder(gachaParent);
    const auto returnedTiles = TilesUnder(return3Parent);
    std::vector<std::string> ids;
    for (const auto* list : {&boardTiles, &stackTiles}) {
        for (const auto& tile : *list) {
            ids.push_back(tile->tileId);
            // Saved before the tiles change. GetRemainingGoldenTilePartCount later hands these
            // counts out one by one, first in, first out: {2, 5} gives 2, then 5, then -1.
            if (tile->IsGoldenTilePartExist()) listOfGoldenTilePartCount.push_back(tile->goldenTilePartCount);
        }
    }
    for (const auto& tile : returnedTiles)
        ids.push_back(tile->tileId);
    BoardTileRandomgenerator::ShuffleBoardAgain(ids);
    for (const auto* list : {&boardTiles, &stackTiles, &returnedTiles})
        for (const auto& tile : *list)
            if (tile) tile->ShuffleTile();
    StartCoverageRun(1.0f);
}

std::int32_t BoardManager::GetRemainingGoldenTilePartCount() {
    if (listOfGoldenTilePartCount.empty()) return -1;
    const auto parts = listOfGoldenTilePartCount.front();
    listOfGoldenTilePartCount.erase(listOfGoldenTilePartCount.begin());
    return parts;
}

int BoardManager::GetReturn3TileIndex() const {
    if (!return3Parent || return3Parent->ChildCount() == 0) return 0;
    int best = 0;
    int smallest = return3Parent->Child(0)->ChildCount();
    for (int i = 1; i < std::min(3, return3Parent->ChildCount()); ++i) {
        // The strict comparison lets the leftmost stack win a tie: with 2, 1 and 1 tiles the
        // answer is 1. No return parent or no stacks gives 0.
        if (const int count = return3Parent->Child(i)->ChildCount(); count < smallest) {
            smallest = count;
            best = i;
        }
    }
    return best;
}

void BoardManager::OnClickReturn3(const std::vector<Ref<TileEntity>>& tileEntities) {
    for (const auto& tile : tileEntities) {
        if (!tile) continue;
        // Asked anew for each tile, so that tiles already parented to a stack count when the next
        // one is placed. The return stacks must exist by now.
        const int i = GetReturn3TileIndex();
        const auto stack = return3Parent->Child(i);
        // Read before the move, so it is the height below the new tile and does not include it.
        const int already = stack->ChildCount();
        tile->ReturnTile(i);
        tile->SetPositionForMovingToReturn3Parent(stack, {0, 0}, already);
    }
    StartCoverageRun(0.2f);
}

}  // namespace Quillon
