/*
 * Lays out three columns of tiles, slides them into place and leaves the last tile of each column
 * open. Reset runs the steps in order: panels back to their start, tiles switched on and reset,
 * the slide, then locking once the slide has ended. Afterwards the active flag of each tile is the
 * board's only record of what is left, and UnlockTile and the counts read it.
 */
#include "features/lucky_bonus/LuckyBonusBoardController.h"

#include "engine/tween/TransformTweens.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {
engine::Vec2 LocalOf(const engine::Ref<engine::Object>& object) {
    return object ? object->Rect().LocalPosition() : engine::Vec2{};
}
}  // namespace

void LuckyBonusBoardController::Start() {
    // The start positions must be read before the first Reset, since the slide moves the panels
    // away from them and every later Reset returns to these values.
    columnOneTileInitPosition = LocalOf(columnOneTilePanel);
    columnTwoTileInitPosition = LocalOf(columnTwoTilePanel);
    columnThreeTileInitPosition = LocalOf(columnThreeTilePanel);
    Reset();
}

void LuckyBonusBoardController::Reset() {
    ResetTilesPosition();
    EnableAllTiles();
    engine::Ref<LuckyBonusBoardController> self(this);
    TweenTiles([self] {
        if (self) self->PrepareAllTiles();
    });
}

void LuckyBonusBoardController::ResetTilesPosition() {
    for (auto [panel, at] : {std::pair{columnOneTilePanel, columnOneTileInitPosition},
                             std::pair{columnTwoTilePanel, columnTwoTileInitPosition},
                             std::pair{columnThreeTilePanel, columnThreeTileInitPosition}})
        if (panel) panel->Rect().SetLocalPosition(at);
}

void LuckyBonusBoardController::EnableAllTiles() {
    // Goes row by row from the last index of column one, whose length sets the rows visited; a
    // shorter column is passed over in the rows it lacks.
    for (int i = static_cast<int>(columnOneTiles.size()) - 1; i >= 0; --i)
        for (const auto* column : {&columnOneTiles, &columnTwoTiles, &columnThreeTiles}) {
            if (i >= static_cast<int>(column->size())) continue;
            const auto& tile = (*column)[static_cast<std::size_t>(i)];
            if (!tile) continue;
            tile->GetObject().SetActive(true);
            tile->ResetTile();
        }
}

void LuckyBonusBoardController::TweenTiles(std::function<void()> onComplete) {
    if (auto audio = QuillAudioContainer::Instance)
        audio->PlaySFX(QuillAudioClip::AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX, 1);
    const std::pair<engine::Ref<engine::Object>, engine::Ref<engine::Object>> slides[] = {
        {columnOneTilePanel, columnOneTilePanelToPos},
        {columnTwoTilePanel, columnTwoTilePanelToPos},
        {columnThreeTilePanel, columnThreeTilePanelToPos}};
    for (int i = 0; i < 3; ++i) {
        const auto& [panel, marker] = slides[i];
        const bool last = i == 2;
        if (!panel) {
            // With no third panel to slide, the callback runs at once, so the tiles are still
            // prepared.
            if (last && onComplete) onComplete();
            continue;
        }
        auto slide = engine::tween::LocalMove(panel, LocalOf(marker), kSlideSeconds)
                         .SetDelay(kColumnStagger * static_cast<float>(i));
        // The slides last equally long and start 0, 1 and 2 staggers late, so the third ends last
        // and its end stands for all.
        if (last && onComplete) slide.OnComplete(onComplete);
    }
}

void LuckyBonusBoardController::PrepareColumn(const std::vector<engine::Ref<LuckyTileEntity>>& column) {
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (!column[i]) continue;
        // The last tile in the list is the open one: in a column of four, index 3 is unlocked and
        // 0 to 2 are locked.
        if (i + 1 == column.size())
            column[i]->UnLockTile();
        else
            column[i]->LockTile();
    }
}

void LuckyBonusBoardController::PrepareAllTiles() {
    engine::Ref<LuckyBonusBoardController> self(this);
    PrepareColumn(columnOneTiles);
    // Column two follows one stagger after column one and column three after two, repeating the
    // rhythm of the slide.
    QuillonUtils::DelayedCallback(self, kColumnStagger, [self] {
        if (self) self->PrepareColumn(self->columnTwoTiles);
    });
    QuillonUtils::DelayedCallback(self, 2 * kColumnStagger, [self] {
        if (self) self->PrepareColumn(self->columnThreeTiles);
    });
}

void LuckyBonusBoardController::UnlockTile() {
    // Each column is searched from its end for the first tile still active: with index 3 switched
    // off, index 2 is unlocked. A column with none left is passed over.
    for (const auto* column : {&columnOneTiles, &columnTwoTiles, &columnThreeTiles})
        for (auto it = column->rbegin(); it != column->rend(); ++it)
            if (*it && (*it)->GetObject().ActiveSelf()) {
                (*it)->UnLockTile();
                break;
            }
}

int LuckyBonusBoardController::ActiveTileCount() const {
    int count = 0;
    for (const auto* column : {&columnOneTiles, &columnTwoTiles, &columnThreeTiles})
        for (const auto& tile : *column)
            if (tile && tile->GetObject().ActiveSelf()) ++count;
    return count;
}

bool LuckyBonusBoardController::IsBoardEmpty() const {
    // Unset entries are not counted, so a board without tiles is empty too.
    return ActiveTileCount() == 0;
}

}  // namespace Quillon
