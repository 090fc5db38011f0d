/*
 * Carries one tile through its life: it drops onto the board, is pressed and tapped, flies to the
 * tray, and may come back by undo, be shuffled or go to a return stack. The tweens that move it
 * are kept in movement_, and a new movement first stops the old one. What an interrupted movement
 * still owed is kept in redealPending_, undoLanding_ and announcePending_, and is settled by
 * StopMovement, Announce or OnDisable. Taps travel as events: a tapped tile tells the others, and
 * free golden tiles lose a part in answer.
 */
#include "board/tiles/TileEntity.h"

#include <algorithm>

#include "board/bridge/BoardLevelFlow.h"
#include "board/bridge/BoardServices.h"
#include "board/build/BoardManager.h"
#include "board/golden/GoldenTileEffect.h"
#include "board/rules/CoverageRule.h"
#include "board/tiles/BoardTileRandomgenerator.h"
#include "board/tiles/SpriteHolder.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using engine::Object;
using engine::Ref;
using engine::Tween;
using engine::Vec2;
using EventSystem::QuillEventHandler;

namespace {
// Compared with "greater than", so a tray holding 6 still takes a tile and one holding 7 refuses.
constexpr int kTrayHoldsBeforeRefusing = 6;
constexpr float kPressScale = 1.3f;
constexpr float kPressSeconds = 0.1f;

// Text that does not start with a number, or a number too large for int, gives 0.
int ParseInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

float RandomBelow(float limit) {
    return engine::Random::Shared().Range(0.0f, limit);
}

int TrayCount() {
    const auto* flow = BoardLevelFlow::Get();
    return flow ? flow->BottomCollectionTileCount() : 0;
}
}  // namespace

// The order matters: the row and column parsed from the id feed the blocking cells, and the
// picture id feeds the graphic and the label. GetImageId throws for an id that was not dealt, so
// the deal comes before the tiles.
void TileEntity::Init(const std::string& id, bool gachaTile) {
    SetVariables(id);
    isGachaTile = gachaTile;
    tileImageId = BoardTileRandomgenerator::GetImageId(id);
    GenerateBlockingCells();
    UpdateGraphic();
    UpdateGraphicBasedOnGacha();
    UpdateText();
    GetObject().SetName(std::to_string(layer) + "_" + row_column);
}

void TileEntity::SetVariables(const std::string& id) {
    tileId = id;
    // A stack id starts with its sign: "-2_1_3" is layer -2, stack 1, position 3.
    std::vector<std::string> parts;
    std::size_t start = 0;
    const std::size_t signSkip = !id.empty() && id[0] == '-' ? 1 : 0;
    for (std::size_t at = id.find('_', signSkip); at != std::string::npos; at = id.find('_', start)) {
        parts.push_back(id.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(id.substr(start));
    // A board id "3_10_4" gives layer 3, row 10, column 4 and row_column "10_4". Absent parts
    // count as 0 and parts beyond the third are ignored.
    layer = parts.size() > 0 ? ParseInt(parts[0]) : 0;
    row = parts.size() > 1 ? ParseInt(parts[1]) : 0;
    column = parts.size() > 2 ? ParseInt(parts[2]) : 0;
    row_column = std::to_string(row) + "_" + std::to_string(column);
}

void TileEntity::GenerateBlockingCells() {
    blockedCells = CoverageRule::GenerateBlockingCells(row, column);
}

void TileEntity::UpdateGraphic() {
    if (image && SpriteHolder::instance) image->picture = SpriteHolder::instance->GetSprite(ParseInt(tileImageId));
}

// A stack tile starts with its picture hidden; SetIfInteractable shows it when the tile becomes
// free.
void TileEntity::UpdateGraphicBasedOnGacha() {
    if (image) image->SetEnabled(!isGachaTile);
}

void TileEntity::UpdateText() {
    if (text) text->SetText(isGachaTile ? "<s>" + tileImageId + "</s>" : tileImageId);
}

void TileEntity::Start() {
    // The halves are whole numbers: a canvas of 1080 by 1920 gives (500, 1100).
    const auto screen = engine::RectTransform::CanvasSize;
    shuffleCenterPosition = {static_cast<float>(static_cast<int>(screen.x) / 2 - 40),
                             static_cast<float>(static_cast<int>(screen.y) / 2 + 140)};
    rectTransform = GetObjectRef();
    if (!bg && GetObject().ChildCount() > 0) bg = GetObject().Child(0);
    MakeScaleTween();
}

// One tween serves repeated presses, played forward and then backward. Auto-kill is off so that it
// outlives its first run, and it is paused so that the tile does not grow before a press.
void TileEntity::MakeScaleTween() {
    if (!bg || scaleUpTweener) return;
    scaleUpTweener = engine::tween::Scale(bg, kPressScale, kPressSeconds).SetAutoKill(false);
    scaleUpTweener.Pause();
}

void TileEntity::OnEnable() {
    // Shown again after being hidden: the press enlargement was stopped with it.
    if (HasStarted()) MakeScaleTween();
}

void TileEntity::SetPosition(Ref<Object> parent, Vec2 anchoredPosition) {
    // Settles what an earlier movement owed before the parent and the home position change.
    StopMovement();
    GetObject().SetParent(parent, false);
    anchoredPositionInBoard = anchoredPosition;
    // Known before the tile lands, so a tap during the drop-in still has a place to undo to.
    globalPositionInBoard = WorldPositionAt(anchoredPosition);
    Rect().SetAnchoredPosition({anchoredPosition.x, isGachaTile ? 2000.0f : 800.0f});
    // The duration shrinks by the delay, so tiles placed together land together: a delay of 0.3 s
    // leaves 0.7 s of falling, 1 s in total.
    const float delay = RandomBelow(0.4f);
    auto self = Ref<TileEntity>(this);
    auto drop = engine::tween::AnchorPosY(GetObjectRef(), anchoredPosition.y, 1 - delay)
                    .SetDelay(delay)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete([self] {
                        // Measured again on landing, and only if the tile still exists.
                        if (self) self->globalPositionInBoard = self->Rect().WorldPosition();
                    });
    movement_.push_back(drop);
}

// Places the tile there for a moment, reads the world position and puts it back. The result
// depends on the current parent, so SetPosition calls this after SetParent.
Vec2 TileEntity::WorldPositionAt(Vec2 anchoredPosition) {
    const auto current = Rect().AnchoredPosition();
    Rect().SetAnchoredPosition(anchoredPosition);
    const auto world = Rect().WorldPosition();
    Rect().SetAnchoredPosition(current);
    return world;
}

void TileEntity::StopMovement() {
    for (auto& tween : movement_)
        tween.Kill();
    movement_.clear();
    // A tile stopped on its way to the shuffle centre takes its new picture now; otherwise it
    // would go on showing the old one while the table holds another.
    if (redealPending_) TakeRedealtPicture();
    if (undoLanding_) {
        // Moved out and cleared before the call, so that a landing which stops movement again
        // cannot run twice.
        auto landing = std::move(undoLanding_);
        undoLanding_ = nullptr;
        landing();
    }
}

// --- press and tap -----------------------------------------------------------------------------------------

void TileEntity::OnPointerClick(engine::ui::PointerEvent& /*event*/) {}

void TileEntity::OnPointerDown(engine::ui::PointerEvent& /*event*/) {
    if (!isInteractable) return;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_POINTER_DOWN, Ref<TileEntity>(this));
    ScaleUpTile(true);
}

void TileEntity::OnPointerUp(engine::ui::PointerEvent& event) {
    if (!isInteractable || !bg) return;
    // A release counts as a tap only while the pointer is still over this tile's body; sliding off
    // before letting go cancels it.
    const bool overBody = std::any_of(event.hovered.begin(), event.hovered.end(),
                                      [this](const Ref<Object>& hovered) { return hovered == bg; });
    if (!overBody) return;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_POINTER_UP, Ref<TileEntity>(this));
    OnClickTileEntity();
}

void TileEntity::ScaleUpTile(bool playForward) {
    if (playForward) {
        // A tile that would refuse the tap does not grow under the finger either.
        if (TrayCount() > kTrayHoldsBeforeRefusing || !isInteractable || !scaleUpTweener) return;
        scaleUpTweener.PlayForward();
        // The release is heard through a global event because it may happen away from the tile.
        // The flag keeps repeated presses from registering the handler twice.
        if (!listeningForPointerUp_) {
            QuillEventHandler::AddListener(EventID::EVENT_ON_MOUSE_POINTER_UP,
                                           {this, &TileEntity::Callback_On_Mouse_Pointer_Up}, 5);
            listeningForPointerUp_ = true;
        }
        return;
    }
    if (!scaleUpTweener) return;
    // A tap shorter than the 0.1 s of growth jumps to full size first, so the shrink runs its
    // whole way from 1.3.
    if (scaleUpTweener.IsPlaying() && !scaleUpTweener.IsBackwards()) scaleUpTweener.Complete();
    scaleUpTweener.PlayBackwards();
}

void TileEntity::Callback_On_Mouse_Pointer_Up(const EventSystem::Payload& /*arg*/) {
    ScaleUpTile(false);
    RemoveCallbackForScaleDown();
}

void TileEntity::RemoveCallbackForScaleDown() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_MOUSE_POINTER_UP,
                                      {this, &TileEntity::Callback_On_Mouse_Pointer_Up});
    listeningForPointerUp_ = false;
}

engine::Routine TileEntity::WaitforFrameToEnd() {
    co_await engine::EndOfFrame{};
    if (scaleUpTweener) scaleUpTweener.PlayForward();
    QuillonUtils::LogError("EVent Added Mouse doen");
    if (!listeningForPointerUp_) {
        QuillEventHandler::AddListener(EventID::EVENT_ON_MOUSE_POINTER_UP,
                                       {this, &TileEntity::Callback_On_Mouse_Pointer_Up}, 5);
        listeningForPointerUp_ = true;
    }
}

void TileEntity::OnClickTileEntity() {
    if (!isInteractable) return;
    const auto* flow = BoardLevelFlow::Get();
    // Refused while the tray is full, a powerup is running or an undo flight is under way; the
    // tile stays interactable and can be tapped again later.
    if (TrayCount() > kTrayHoldsBeforeRefusing || (flow && flow->IsAnyPowerUpInAction()) || undoFlights_ > 0) {
        QuillonUtils::LogError("RETURNING ...");
        return;
    }
    // Cleared before events go out, so a second tap during the handling returns at the top.
    isInteractable = false;
    isTileAnimating = true;
    announcePending_ = false;
    // Together with the cleared isInteractable, this keeps the tile from losing a golden part to
    // its own tap.
    ListenForTileClicks(false);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TILE_CLICKED);
    // Has to come before the position, picture and golden state are read: a pending redeal is
    // taken here and can change tileImageId and goldenTilePartCount.
    StopMovement();
    const auto world = Rect().WorldPosition();
    // isGoldenTile stays set when other taps have worn the count down to 0, so the count is tested
    // as well. The result is kept in a local because SetAsNotGoldenTile clears both at the end.
    const bool golden = isGoldenTile && goldenTilePartCount > 0;
    if (BoardManager::instance) BoardManager::instance->OnClickTileEntity(tileImageId, world, golden, this);
    if (golden && GoldenTileEffect::instance) GoldenTileEffect::instance->CreateGoldenTileEffectInstance(world);
    SetAsNotGoldenTile();
}

// --- coverage ----------------------------------------------------------------------------------------------

void TileEntity::ListenForTileClicks(bool listen) {
    // Repeated calls with the same value do nothing, so there is at most one registration and one
    // tap costs one part.
    if (listen == listeningForTileClicks_) return;
    const EventSystem::Callback handler{this, &TileEntity::Callback_On_Tile_Clicked};
    if (listen) {
        QuillEventHandler::AddListener(EventID::EVENT_ON_TILE_CLICKED, handler, 5);
    } else {
        QuillEventHandler::RemoveListener(EventID::EVENT_ON_TILE_CLICKED, handler);
    }
    listeningForTileClicks_ = listen;
}

void TileEntity::SetIfInteractable(bool interactable) {
    // Freed tiles hear the taps of others; a tile covered again keeps listening, once.
    if (interactable) ListenForTileClicks(true);
    isInteractable = interactable;
    if (button) button->SetInteractable(interactable);
    if (greyOverlay) greyOverlay->SetActive(!interactable);
    // Once shown, the picture of a stack tile is not hidden again here, even if the tile gets
    // covered; the grey overlay marks it then.
    if (isGachaTile && interactable && image) image->SetEnabled(true);
}

// --- golden tiles ------------------------------------------------------------------------------------------

void TileEntity::SetTileAsGoldenTile() {
    QuillonUtils::Log("Setting Tile as a Golden Tile, id:" + tileId + ", imageid:" + tileImageId);
    // A full golden tile has four parts. While it is free, a tap on another tile takes one away.
    goldenTilePartCount = 4;
    isGoldenTile = true;
    UpdateGoldenTileGraphic();
}

void TileEntity::UpdateGoldenTileGraphic() {
    if (goldenOverlay) {
        goldenOverlay->GetObject().SetActive(true);
        if (SpriteHolder::instance)
            goldenOverlay->picture = SpriteHolder::instance->GetGoldenSprite(ParseInt(tileImageId));
        // A quarter of the golden picture for each part left: 3 parts fill 0.75.
        goldenOverlay->fillAmount = static_cast<float>(goldenTilePartCount) * 0.25f;
    }
    if (goldenBGOverlay) {
        goldenBGOverlay->GetObject().SetActive(true);
        if (goldenTilePartCount >= 1) {
            // Entry parts - 1 is the background for that count, so 3 parts use entry 2. Counts
            // above 4 use entry 3, and at 0 the background is hidden.
            goldenBGOverlay->picture = commonGoldTileBG[std::min(goldenTilePartCount, 4) - 1];
        } else {
            goldenBGOverlay->GetObject().SetActive(false);
        }
    }
}

void TileEntity::SetAsNotGoldenTile() {
    isGoldenTile = false;
    goldenTilePartCount = 0;
    if (goldenOverlay) goldenOverlay->GetObject().SetActive(false);
    if (goldenBGOverlay) goldenBGOverlay->GetObject().SetActive(false);
}

void TileEntity::Callback_On_Tile_Clicked(const EventSystem::Payload& /*arg*/) {
    // Covered tiles may still be listening, but keep their parts until they are free again.
    if (!isInteractable || !IsGoldenTilePartExist()) return;
    // Played before the count drops, because the animation picks the breaking part by the old
    // count: with 4 parts left it uses place 3 and BrokenPart 3.
    PlayGoldenTileBrokenAnimation();
    BoardServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_GOLDENTILE_BREAK_SFX, 1.0f);
    --goldenTilePartCount;
    UpdateGoldenTileGraphic();
}

void TileEntity::PlayGoldenTileBrokenAnimation() {
    if (!brokenGoldenTileAnimatorTransform) return;
    const int parts = goldenTilePartCount;
    if (parts <= 0) {
        brokenGoldenTileAnimatorTransform->SetActive(false);
        return;
    }
    brokenGoldenTileAnimatorTransform->SetActive(true);
    if (const auto& place = brokenTilePositions[std::min(parts, 4) - 1]) {
        auto& effect = brokenGoldenTileAnimatorTransform->Rect();
        // The effect takes over the anchors' position and pivot of the place; the world position
        // is written last and so has the final say.
        effect.SetAnchoredPosition(place->Rect().AnchoredPosition());
        effect.SetPivot(place->Rect().Pivot());
        effect.SetWorldPosition(place->Rect().WorldPosition());
    }
    if (brokenGoldenTileAnimator) brokenGoldenTileAnimator->SetInteger("BrokenPart", parts - 1);
    StartRoutine(ResetAnim(0.4f));
}

engine::Routine TileEntity::ResetAnim(float duration) {
    co_await engine::WaitForSeconds{duration};
    if (brokenGoldenTileAnimatorTransform) brokenGoldenTileAnimatorTransform->SetActive(false);
}

// --- into the tray and out -----------------------------------------------------------------------------------

void TileEntity::SetPositionForMovingToBottomCollection(Ref<Object> parent, Vec2 globalPosition) {
    // The release listener is gone from here on, so the shrink that it would have triggered is
    // started directly on the next line.
    RemoveCallbackForScaleDown();
    ScaleUpTile(false);
    StopMovement();
    GetObject().SetParent(parent, false);
    // Set after SetParent, which does not keep the world position; without this the flight to the
    // tray would start from the wrong spot.
    Rect().SetWorldPosition(globalPosition);
}

void TileEntity::TweenAnchoredPosition(Vec2 endPos, bool announce) {
    // An announcement owed by a flight that is now being replaced passes to the new one, even when
    // announce is false.
    const bool owed = announcePending_ || announce;
    const auto offset = Rect().AnchoredPosition() - endPos;
    // Compares squared lengths, so the limit is a distance of 0.00001 units.
    if (offset.x * offset.x + offset.y * offset.y < 1e-10f) {
        // Already there: a flight still owed its announcement gives it now, in a later frame.
        if (owed) {
            for (auto& tween : movement_)
                tween.Kill();
            movement_.clear();
            announcePending_ = true;
            engine::Delay(this, 0, [self = Ref<TileEntity>(this)] {
                if (self) self->Announce();
            });
        }
        return;
    }
    for (auto& tween : movement_)
        tween.Kill();
    movement_.clear();
    announcePending_ = owed;
    auto self = Ref<TileEntity>(this);
    // Speed-based, so the third argument is units per second and not a duration: at 1000, a way of
    // 500 units takes half a second.
    movement_.push_back(engine::tween::AnchorPos(GetObjectRef(), endPos, static_cast<float>(unitsPerSecondToMoveTile))
                            .SetSpeedBased()
                            .OnComplete([self] {
                                if (self) self->Announce();
                            }));
}

// Several callers may be queued for the same landing; the first clears the flag and the rest
// return. It is cleared before the event, so a handler that starts another call cannot announce
// twice. isTileAnimating is still true while listeners run.
void TileEntity::Announce() {
    if (!announcePending_) return;
    announcePending_ = false;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION, tileImageId);
    isTileAnimating = false;
}

void TileEntity::ShrinkAndDestroy() {
    // Kills the tweens directly instead of calling StopMovement, so a pending redeal or undo
    // landing is not carried out on a tile about to go.
    for (auto& tween : movement_)
        tween.Kill();
    movement_.clear();
    // A tile cleared before it landed still announces its landing, once, in a later frame.
    if (announcePending_) {
        engine::Delay(this, 0, [self = Ref<TileEntity>(this)] {
            if (self) self->Announce();
        });
    }
    if (!bg) {
        // With no body to shrink the tile goes at once, so the announcement cannot wait for the
        // delayed call, which would find the tile gone or the flag cleared.
        Announce();
        Object::Destroy(GetObjectRef());
        return;
    }
    auto self = GetObjectRef();
    engine::tween::Scale(bg, 0.0f, 0.2f).OnComplete([self] {
        if (self) Object::Destroy(self);
    });
}

// --- undo ----------------------------------------------------------------------------------------------------

void TileEntity::StartUndoFlight(std::function<void()> landed) {
    // Lands an earlier undo flight first, so its count is taken back before this one is added.
    StopMovement();
    isUndoing = true;
    // Paired with the decrement in EndUndoFlight or, when the tile is disabled in flight, in
    // OnDisable. A missed one would keep taps refused.
    ++undoFlights_;
    undoLanding_ = std::move(landed);
    auto self = Ref<TileEntity>(this);
    // The landing runs either here or in StopMovement, whichever comes first; the other then finds
    // undoLanding_ empty.
    movement_.push_back(engine::tween::Move(GetObjectRef(), globalPositionInBoard, 0.2f).OnComplete([self] {
        if (!self || !self->undoLanding_) return;
        auto landing = std::move(self->undoLanding_);
        self->undoLanding_ = nullptr;
        landing();
    }));
}

// The anchored position is relative to the parent, so the parent is set first. A null parent
// leaves the tile where it hangs.
void TileEntity::EndUndoFlight(Ref<Object> parent) {
    isInteractable = true;
    if (parent) GetObject().SetParent(parent, false);
    Rect().SetAnchoredPosition(anchoredPositionInBoard);
    isUndoing = false;
    --undoFlights_;
}

void TileEntity::UndoTile(Ref<Object> parent, std::function<void()> onBack) {
    auto self = Ref<TileEntity>(this);
    StartUndoFlight([self, parent, onBack = std::move(onBack)] {
        if (!self) return;
        self->EndUndoFlight(parent);
        // Only tiles of the board proper are sorted in by row; stack and returned tiles keep the
        // sibling place that SetParent gave them.
        if (!self->isGachaTile && !self->hasTileBeenReturned) {
            self->GetObject().SetSiblingIndex(self->GetCorrectSiblingIndex());
        }
        if (onBack) onBack();
    });
}

void TileEntity::UndoTileForReturn3(Ref<Object> parent, int siblingCount, std::function<void()> onBack) {
    auto self = Ref<TileEntity>(this);
    StartUndoFlight([self, parent, siblingCount, onBack = std::move(onBack)] {
        if (!self) return;
        self->EndUndoFlight(parent);
        // The lift is added to the tile's position only, not to anchoredPositionInBoard, so
        // repeated undos do not add up. One sibling lifts by one offset; 3 or more lift by
        // return3GatchaMaxTiles offsets.
        auto position = self->Rect().AnchoredPosition();
        position.y += static_cast<float>(self->return3GatchaTilesOffset *
                                         (siblingCount < 3 ? siblingCount : self->return3GatchaMaxTiles));
        self->Rect().SetAnchoredPosition(position);
        if (onBack) onBack();
    });
}

int TileEntity::GetCorrectSiblingIndex() const {
    const auto* parent = GetObject().Parent().Get();
    if (!parent) return 0;
    const int n = parent->ChildCount();
    for (int i = n - 2; i >= 0; --i) {
        const auto other = parent->Child(i)->Get<TileEntity>();
        if (other && other->row <= row) return i;
    }
    return n - 1;
}

// --- mixer and return stacks ---------------------------------------------------------------------------------

void TileEntity::ShuffleTile() {
    StopMovement();
    // Set after StopMovement, which would otherwise take the new picture before the tile has left
    // its place.
    redealPending_ = true;
    const float delay = RandomBelow(0.2f);
    auto self = Ref<TileEntity>(this);
    // Tiles leave at different moments but meet at the centre after 0.5 s: a delay of 0.2 s leaves
    // 0.3 s of flight. They change picture there, wait until 0.8 s and are home at 1.1 s.
    movement_.push_back(
        engine::tween::Move(GetObjectRef(), shuffleCenterPosition, 0.5f - delay).SetDelay(delay).OnComplete([self] {
            if (self) self->TakeRedealtPicture();
        }));
    movement_.push_back(engine::tween::Move(GetObjectRef(), globalPositionInBoard, 0.3f).SetDelay(0.8f));
}

void TileEntity::TakeRedealtPicture() {
    redealPending_ = false;
    try {
        tileImageId = BoardTileRandomgenerator::GetImageId(tileId);
    } catch (const KeyNotFoundError& error) {
        // An id missing from the table keeps its old picture, and the refresh below still runs.
        QuillonUtils::LogError(error.what());
    }
    UpdateGraphic();
    UpdateText();
    // Golden state belongs to the picture, not the place: it is dropped first and given back only
    // if the new picture is the golden one. A part count of -1 leaves the tile plain.
    SetAsNotGoldenTile();
    if (!GlobalVariables::goldenTileImageId.empty() && tileImageId == GlobalVariables::goldenTileImageId &&
        BoardManager::instance) {
        const int parts = BoardManager::instance->GetRemainingGoldenTilePartCount();
        if (parts != -1) {
            isGoldenTile = true;
            goldenTilePartCount = parts;
            UpdateGoldenTileGraphic();
        }
    }
}

void TileEntity::ReturnTile(int rowId) {
    isInteractable = true;
    // From now on an undo through UndoTile skips the sorting by row.
    hasTileBeenReturned = true;
    return3Position = rowId;
}

void TileEntity::SetPositionForMovingToReturn3Parent(Ref<Object> parent, Vec2 anchoredPosition, int siblingCount) {
    StopMovement();
    // The tile is put at its new place just to measure the world position there, then set back to
    // where it was, so that it flies over instead of jumping.
    const auto from = Rect().WorldPosition();
    GetObject().SetParent(parent, false);
    auto place = anchoredPosition;
    place.y += static_cast<float>(return3GatchaTilesOffset * (siblingCount < 3 ? siblingCount : return3GatchaMaxTiles));
    Rect().SetAnchoredPosition(place);
    const auto to = Rect().WorldPosition();
    Rect().SetWorldPosition(from);
    // Both home positions are stored before the flight starts, so an undo in mid-flight already
    // leads to the return stack. The anchored one is kept without the lift, which
    // UndoTileForReturn3 adds itself.
    anchoredPositionInBoard = anchoredPosition;
    globalPositionInBoard = to;
    const auto* flow = BoardLevelFlow::Get();
    const float seconds = flow ? flow->Return3TileAnimationDuration() : 0.2f;
    auto self = Ref<TileEntity>(this);
    movement_.push_back(engine::tween::Move(GetObjectRef(), to, seconds)
                            .SetDelay(RandomBelow(0.15f))
                            .OnComplete([self, anchoredPosition] {
                                if (!self) return;
                                self->anchoredPositionInBoard = anchoredPosition;
                                // Measured again on arrival, in case the parent has moved during
                                // the flight.
                                self->globalPositionInBoard = self->Rect().WorldPosition();
                            }));
}

void TileEntity::OnDisable() {
    // A hidden tile must not react to taps or releases, so both registrations go, and with them
    // the press tween that OnEnable builds anew.
    ListenForTileClicks(false);
    if (listeningForPointerUp_) RemoveCallbackForScaleDown();
    if (scaleUpTweener) scaleUpTweener.Kill(false);
    if (undoLanding_) {
        // Gone before it was home: the undo no longer holds up taps.
        undoLanding_ = nullptr;
        isUndoing = false;
        // The landing is dropped without being run, so EndUndoFlight does not lower the count and
        // it is done here; the caller's onBack is not called.
        --undoFlights_;
    }
}

}  // namespace Quillon
