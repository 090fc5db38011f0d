#pragma once

// One tile of the level, wherever it is: on the board, in a stack, flying, in the tray or in a return stack.
// It knows its id and picture, shows itself free or covered and golden or plain, answers presses and taps,
// and makes every movement a tile makes: the drop-in of a new board, the flight into the tray and back on
// undo, the mixer's out-and-back flight, the move into a return stack and the shrink when a triple clears.
//
// Ids: a board tile is "layer_row_column"; a stack tile "-1_stack_position" (horizontal stacks) or
// "-2_stack_position" (vertical stacks), so its layer reads -1 or -2, its row the stack and its column the
// position in the stack.
//
// The bus hears of it: EVENT_ON_POINTER_DOWN and EVENT_ON_POINTER_UP carry the tile as a Ref<TileEntity>,
// EVENT_ON_TILE_CLICKED nothing, EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION the picture id as text.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "framework/events/Callback.h"

namespace Quillon {

class TileEntity : public engine::Component,
                   public engine::ui::IPointerClickHandler,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
public:
    // Set-up from the id: its numbers, its picture from the dealer's table, its coverage cells.
    void Init(const std::string& id, bool isGachaTile);
    // Places the tile in `parent` and drops it in from above; it lands 1 s later.
    void SetPosition(engine::Ref<engine::Object> parent, engine::Vec2 anchoredPosition);

    void SetTileAsGoldenTile();
    bool IsGoldenTilePartExist() const { return isGoldenTile && goldenTilePartCount > 0; }
    void SetAsNotGoldenTile();

    // Into the tray container, staying where it shows on screen.
    void SetPositionForMovingToBottomCollection(engine::Ref<engine::Object> parent, engine::Vec2 globalPosition);
    // Flight to a tray slot; with `announce` its end raises EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION with the
    // picture id. A tap is announced exactly once: a new flight takes over the announcement of the one it
    // replaces, a flight to where the tile already is announces in the next frame, and a tile that leaves
    // in a triple before landing announces then.
    void TweenAnchoredPosition(engine::Vec2 endPos, bool announce);
    void ShrinkAndDestroy();
    // Flights back from the tray: to the board or a stack, or to a return stack holding `siblingCount` tiles.
    // `onBack` runs when the tile is in its place again.
    void UndoTile(engine::Ref<engine::Object> parent, std::function<void()> onBack = {});
    void UndoTileForReturn3(engine::Ref<engine::Object> parent, int siblingCount, std::function<void()> onBack = {});
    // The mixer's flight to the centre, where the tile takes its re-dealt picture, and back.
    void ShuffleTile();
    void ReturnTile(int rowId);
    void SetPositionForMovingToReturn3Parent(engine::Ref<engine::Object> parent, engine::Vec2 anchoredPosition,
                                             int siblingCount);

    // Coverage: the anchors from which a higher tile covers this one, and the verdict of the rule.
    void GenerateBlockingCells();
    void SetIfInteractable(bool interactable);
    const std::vector<std::string>& GetBlockingCells() const { return blockedCells; }

    void ScaleUpTile(bool playForward);

    void OnPointerClick(engine::ui::PointerEvent& event) override;
    void OnPointerDown(engine::ui::PointerEvent& event) override;
    void OnPointerUp(engine::ui::PointerEvent& event) override;

    // Started by nothing: enlarges the tile and listens for the release, at the end of the frame.
    engine::Routine WaitforFrameToEnd();

    // Whether the tile is subscribed to EVENT_ON_TILE_CLICKED (it is at most once).
    bool IsListeningForTileClicks() const { return listeningForTileClicks_; }
    // Tiles flying back on undo; taps wait until they are home.
    static int UndoFlightsInProgress() { return undoFlights_; }

    std::string tileId;
    int layer = 0;
    int row = 0;
    int column = 0;
    bool hasTileBeenReturned = false;
    int return3Position = 0;
    std::string row_column;
    std::string tileImageId;
    int goldenTilePartCount = 0;
    bool isTileAnimating = false;
    bool isUndoing = false;

    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Object> greyOverlay;
    engine::Ref<engine::ui::Image> goldenOverlay;
    engine::Ref<engine::ui::Image> goldenBGOverlay;
    std::array<std::string, 4> commonGoldTileBG;  // golden backgrounds for 1 to 4 parts left
    bool isGachaTile = false;
    bool isInteractable = false;
    std::array<engine::Ref<engine::Object>, 4> brokenTilePositions;
    engine::Ref<engine::Object> brokenGoldenTileAnimatorTransform;
    engine::Ref<engine::ui::Animator> brokenGoldenTileAnimator;
    int unitsPerSecondToMoveTile = 3000;
    std::vector<std::string> blockedCells;
    engine::Ref<engine::Object> rectTransform;
    engine::Vec2 anchoredPositionInBoard{};
    engine::Vec2 globalPositionInBoard{};
    engine::Vec2 shuffleCenterPosition{};
    bool isGoldenTile = false;
    engine::Tween scaleUpTweener;
    engine::Ref<engine::Object> bg;
    int return3GatchaTilesOffset = 15;
    int return3GatchaMaxTiles = 2;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVariables(const std::string& id);
    void UpdateGraphic();
    void UpdateGraphicBasedOnGacha();
    void UpdateText();
    void UpdateGoldenTileGraphic();
    void RemoveCallbackForScaleDown();
    void OnClickTileEntity();
    int GetCorrectSiblingIndex() const;
    void PlayGoldenTileBrokenAnimation();
    engine::Routine ResetAnim(float duration);
    void Callback_On_Tile_Clicked(const EventSystem::Payload& arg);
    void Callback_On_Mouse_Pointer_Up(const EventSystem::Payload& arg);
    void ListenForTileClicks(bool listen);
    void EndUndoFlight(engine::Ref<engine::Object> parent);
    void StartUndoFlight(std::function<void()> landed);
    // Stops whatever movement pulls the tile, finishing what that movement owed: a re-dealt picture, an
    // undo's arrival.
    void StopMovement();
    void TakeRedealtPicture();
    void Announce();
    engine::Vec2 WorldPositionAt(engine::Vec2 anchoredPosition);
    void MakeScaleTween();

    bool listeningForTileClicks_ = false;
    bool listeningForPointerUp_ = false;
    bool announcePending_ = false;
    bool redealPending_ = false;
    std::function<void()> undoLanding_;
    std::vector<engine::Tween> movement_;
    static inline int undoFlights_ = 0;
};

}  // namespace Quillon
