// The tray: a tapped tile's place, its flight and landing, the triple search and the closing-up.

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "board/build/BoardManager.h"
#include "board/level/GamePlayManager.h"
#include "board/level/LevelFlowRules.h"
#include "board/level/LevelServices.h"
#include "board/tiles/TileEntity.h"
#include "engine/tween/Tween.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

void GamePlayManager::NewTileSelected(const std::string& tileImageId, engine::Vec2 globalPosition, bool isGoldenTile,
                                      TileRef spawnedTile) {
    if (!spawnedTile) return;
    RearrangeBottomTiles(-1);
    spawnedTile->SetPositionForMovingToBottomCollection(bottomCollectionParent, globalPosition);
    int index = GetIndexOfEntry(tileImageId);
    if (index < BottomCollectionTileCount()) {
        bottomCollectionTiles.insert(bottomCollectionTiles.begin() + index, spawnedTile);
        bottomCollection.insert(bottomCollection.begin() + index, tileImageId);
    } else {
        bottomCollectionTiles.push_back(spawnedTile);
        bottomCollection.push_back(tileImageId);
    }
    undoTracker.push_back(spawnedTile);
    pendingLandings_.push_back(spawnedTile);
    if (isGoldenTile) UpdateGoldenTileCount();
    RearrangeBottomTiles(index);
}

int GamePlayManager::GetIndexOfEntry(std::string_view tileImageId) const {
    int index = LevelFlowRules::InsertIndex(bottomCollection, tileImageId);
    if (index < static_cast<int>(bottomCollection.size()) || (index > 0 && bottomCollection[index - 1] == tileImageId))
        QuillonUtils::Log(fmt::format("Check, BottomCollection contains ImageId at {0}", index - 1));
    return index;
}

void GamePlayManager::RearrangeBottomTiles(int) {
    // Every tray tile is sent to its slot with one movement only: a new flight replaces the old, so no tile is
    // ever pulled two ways. Landings are found by the manager itself (see Update), so a flight that is
    // redirected, or that has no length at all, still lands exactly once.
    for (int i = 0; i < BottomCollectionTileCount(); ++i) {
        const TileRef& tile = bottomCollectionTiles[i];
        if (!tile) continue;
        engine::Vec2 goal = GetDestinationPointInBottomCollectionsBar(i);
        if ((tile->Rect().AnchoredPosition() - goal).Length() < 1e-5f) continue;
        engine::Tween::Kill(tile->GetObjectRef());
        tile->TweenAnchoredPosition(goal, false);
    }
}

engine::Vec2 GamePlayManager::GetDestinationPointInBottomCollectionsBar(int index) {
    return {static_cast<float>(index * QuillonConfig::tileSize + 10), -10.0f};
}

bool GamePlayManager::GetMatchPossible(const std::string& tileImageIdAdded) {
    return LevelFlowRules::PredictTriple(earlyTileImageIdMatchCollection, bottomCollection, tileImageIdAdded);
}

void GamePlayManager::OnTileLanded(const TileRef& tile) {
    ForgetPending(tile);
    tile->isTileAnimating = false;
    landingTile_ = tile;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION, tile->tileImageId);
    landingTile_.Reset();
}

void GamePlayManager::ForgetPending(const TileRef& tile) {
    auto found = std::find(pendingLandings_.begin(), pendingLandings_.end(), tile);
    if (found != pendingLandings_.end()) pendingLandings_.erase(found);
}

void GamePlayManager::OnTileAddedToBottomCollection(const Payload& arg) {
    const auto* id = std::any_cast<std::string>(&arg);
    if (!id) return;
    // Only a landing this manager announced counts: a stray or repeated announcement would make the landed
    // list disagree with the tray.
    if (!landingTile_ || landingTile_->tileImageId != *id) return;
    RearrangeBottomTiles(-1);
    StartRoutine(RunMatchingAlgorithm(*id));
}

int GamePlayManager::GetMatchFoundIndex(const std::string& tileImageIdAdded) {
    if (!LevelFlowRules::LandAndFindTriple(tileImageIdMatchCollection, bottomCollection, tileImageIdAdded)) {
        if (tileImageIdMatchCollection.size() >= 3) QuillonUtils::Log("No Match Found");
        return -1;
    }
    earlyTileImageIdMatchCollection = tileImageIdMatchCollection;
    auto first = std::find(bottomCollection.begin(), bottomCollection.end(), tileImageIdAdded);
    return static_cast<int>(first - bottomCollection.begin());
}

namespace {

// Minute, second and millisecond of the wall clock, for the matching log.
struct ClockReading {
    long long minute, second, millisecond;
};

ClockReading Clock() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return {(ms / 60000) % 60, (ms / 1000) % 60, ms % 1000};
}

}  // namespace

engine::Routine GamePlayManager::RunMatchingAlgorithm(std::string tileImageIdAdded) {
    ClockReading at = Clock();
    QuillonUtils::Log(fmt::format("RunMatchingAlgorithm,START, Match Found, Count:{0}, Time:{1}:{2}:{3}",
                                  matchingCounter, at.minute, at.second, at.millisecond));
    int index = GetMatchFoundIndex(tileImageIdAdded);
    if (index != -1) {
        at = Clock();
        QuillonUtils::Log(fmt::format("RunMatchingAlgorithm, Match Found, Count:{0}, Time:{1}:{2}:{3}", matchingCounter,
                                      at.minute, at.second, at.millisecond));
        LevelServices::IncrementTileCollectedCount();
        QuillEventHandler::TriggerEvent(EventID::EVENT_PLAY_MATCH3_EFFECTS, index);
        // The three leave the tray: the first three tiles of the picture that have landed, in tray order. A
        // fourth of the picture still flying stays and lands later, so the tray and the landed list agree.
        int removed = 0;
        for (int i = index; i < BottomCollectionTileCount() && removed < 3;) {
            if (bottomCollection[i] != tileImageIdAdded) {
                ++i;
                continue;
            }
            TileRef tile = bottomCollectionTiles[i];
            bool flying =
                tile && std::find(pendingLandings_.begin(), pendingLandings_.end(), tile) != pendingLandings_.end();
            if (flying) {
                ++i;
                continue;
            }
            if (tile) {
                std::erase(undoTracker, tile);
                tile->ShrinkAndDestroy();
            }
            bottomCollection.erase(bottomCollection.begin() + i);
            bottomCollectionTiles.erase(bottomCollectionTiles.begin() + i);
            ++removed;
        }
        // The record reaches back only to the last triple; cleared now, so no undo can reach a cleared tile.
        undoTracker.clear();
        LevelServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_TILES_POP_SFX, 1.0f);
        co_await engine::WaitForSeconds{0.2f};
        RearrangeBottomTiles(-1);
        ++matchingCounter;
        co_await engine::WaitForSeconds{0.3f};
    }
    RunEndTests();
}

int GamePlayManager::GetTotalTilesInTheLevel() const {
    int board = BoardManager::instance ? BoardManager::instance->GetTilesCountInTheLevel() : 0;
    return board + BottomCollectionTileCount();
}

}  // namespace Quillon
