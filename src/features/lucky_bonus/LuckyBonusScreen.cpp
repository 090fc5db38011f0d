/*
 * Runs the lucky bonus window from tap to claim. A tap takes a tile off the board, asks the
 * probability controller for its face and flies a new tile into the bar; its landing event starts
 * RunMatchingAlgorithm, which removes a triple and then judges the attempt. A defeat lowers Tries
 * and deals again, a win leads through the claim to the next rung. The two bar lists are changed
 * at the tap, tileImageIdMatchCollection at the landing, so they can differ while tiles fly.
 * attemptOver_ blocks taps and late landings from the end of an attempt until Reset.
 */
#include "features/lucky_bonus/LuckyBonusScreen.h"

#include <fmt/format.h>
#include <algorithm>
#include <any>

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SnapScrollView.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerHandler.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/widgets/QuillonButton.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

namespace {
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
engine::Vec2 LocalOf(const engine::Ref<engine::Object>& object) {
    return object ? object->Rect().LocalPosition() : engine::Vec2{};
}
engine::Ref<AllAnalyticsManager> Analytics() {
    return AllAnalyticsManager::instance;
}
}  // namespace

// --- Life cycle ---

void LuckyBonusScreen::Awake() {
    Instance = this;
    SetRewardContentPadding();
}

void LuckyBonusScreen::OnDestroy() {
    // Cleared only while it still points here, so a window created later keeps its place as
    // Instance.
    if (Instance.Get() == this) Instance.Reset();
}

void LuckyBonusScreen::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION,
                                   {this, &LuckyBonusScreen::OnTileAdded}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LuckyBonusScreen::OnTimerRestarted}, 5);
}

void LuckyBonusScreen::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION,
                                      {this, &LuckyBonusScreen::OnTileAdded});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LuckyBonusScreen::OnTimerRestarted});
}

void LuckyBonusScreen::Start() {
    if (rewardImg) rewardInitPosition = rewardImg->GetObject().Rect().LocalPosition();
    // The resting positions are read before anything moves; ResetBottomCollection below puts the
    // panel at this one and slides it from there.
    bottomCollectionInitPosition = LocalOf(bottomCollectionPanel);
    tryAgainHolderInitPosition = LocalOf(tryAgainHolder);
    if (luckyBonusProbabilityController && luckyBonusBoardController) {
        engine::Ref<LuckyBonusBoardController> board = luckyBonusBoardController;
        // The tapped tile has left the board when its face is chosen, so it is counted back in.
        luckyBonusProbabilityController->tilesLeftToPick = [board] { return board ? board->ActiveTileCount() + 1 : 0; };
    }
    if (luckyBonusSoundHandler) luckyBonusSoundHandler->PlayGameplayBGM();
    ShowStartAnimation();
    GenerateRewardCards();
    if (luckyBonusProbabilityController) luckyBonusProbabilityController->NewLuckyReward();
    ResetBottomCollection();
}

void LuckyBonusScreen::Update() {
    const bool down = engine::ui::EventSystem::Current().IsPointerDown();
    // Fires once per release, on the frame where the pointer goes from down to up, not on each
    // frame it is up.
    if (pointerWasDown_ && !down) QuillEventHandler::TriggerEvent(EventID::EVENT_ON_MOUSE_POINTER_UP);
    pointerWasDown_ = down;
}

int LuckyBonusScreen::CardCount() const {
    return static_cast<int>(rewardObjects.size());
}

int LuckyBonusScreen::SavedRewardIndex() const {
    // The upper bound is the card count itself, not the last index, because that value means a
    // finished ladder: with five cards, a saved 9 becomes 5.
    return std::clamp(PlayerPrefWrapper::GetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 0), 0, CardCount());
}

int LuckyBonusScreen::RewardContentPadding(int width, int height) {
    if (height <= 0) return 0;
    // Integer arithmetic from left to right, so the halving truncates first: 1000 by 2000 gives
    // 500 * 2532 / 2000 = 633, less 200 is 433.
    return width / 2 * 2532 / height - 200;
}

void LuckyBonusScreen::SetRewardContentPadding() {
    if (!horizontalLayoutGroup) return;
    const auto canvas = engine::RectTransform::CanvasSize;
    const float padding =
        static_cast<float>(RewardContentPadding(static_cast<int>(canvas.x), static_cast<int>(canvas.y)));
    horizontalLayoutGroup->padding.left = padding;
    horizontalLayoutGroup->padding.right = padding;
    horizontalLayoutGroup->GetObject().Rect().MarkLayoutDirty();
}

void LuckyBonusScreen::ShowStartAnimation() {
    auto slide = [](const engine::Ref<engine::Object>& panel, const engine::Ref<engine::Object>& from,
                    const engine::Ref<engine::Object>& to, float delay) {
        if (!panel) return;
        // Placed at its start point first, so the panel is already there during the tween's delay.
        panel->Rect().SetLocalPosition(LocalOf(from));
        engine::tween::LocalMove(panel, LocalOf(to), 0.3f).SetEase(engine::Ease::OutBack).SetDelay(delay);
    };
    slide(topRewardPanel, topRewardPanelFromPos, topRewardPanelToPos, 0);
    slide(topRewardCreative, topRewardCreativeFromPos, topRewardCreativeToPos, 0.05f);
}

void LuckyBonusScreen::GenerateRewardCards() {
    currentActiveRewardIndex = SavedRewardIndex();
    // A finished ladder hides the board but goes on to fill the cards, which then all show as
    // completed.
    if (currentActiveRewardIndex == CardCount()) {
        Show(tileSelectionPanel, false);
        ShowLuckBonusCompleteMessage();
    }
    if (luckyBonusRewardData) {
        const auto& rows = luckyBonusRewardData->GetLuckyBonusRewardList();
        // Stops at the shorter list, so a spare row or a spare card is left alone.
        for (std::size_t i = 0; i < rows.size() && i < rewardObjects.size(); ++i) {
            const auto& row = rows[i];
            auto& card = rewardObjects[i];
            if (!card) continue;
            // Strictly below: with rung 2 active, rungs 0 and 1 are completed and 2 is still open.
            const bool completed = row.rewardIndex < currentActiveRewardIndex;
            if (row.isRepresentedAsChest == 1) {
                card->SetView(RewardType::Chest, 1, row, true, completed);
            } else {
                auto [type, amount] = GetRewardTypeValue(row);
                card->SetView(type, amount, row, false, completed);
            }
            card->GetObject().SetActive(true);
        }
    }
    // On a finished ladder the index is one past the last card, so it is held to the last one.
    if (scrollSnap && CardCount() > 0) scrollSnap->JumpTo(std::min(currentActiveRewardIndex, CardCount() - 1));
}

// --- Taps and the bar ---

void LuckyBonusScreen::NewTileSelected(engine::Vec2 globalPosition, engine::Ref<LuckyTileEntity> selectedTileEntity) {
    // An ended attempt takes no tap until its reset; the tile stays untappable until then.
    if (attemptOver_ || !selectedTileEntity || !luckyBonusProbabilityController) return;
    // The start is reported at an attempt's first accepted tap; the flag is cleared when the
    // attempt ends, so a retry reports again.
    if (!isGameStartAnalyticEventTriggered) {
        if (auto analytics = Analytics()) analytics->RecordLuckyBonusStarted(currentActiveRewardIndex + 1);
        isGameStartAnalyticEventTriggered = true;
    }
    // Below full luck four tiles already decide the attempt. The fourth may still be flying, so
    // attemptOver_ is not set yet and this check refuses the fifth tap.
    if (luckyBonusProbabilityController->Tries != 1 && bottomCollectionTiles.size() == 4) return;
    // At full luck a fast player can tap again while a triple's last tile still flies: the tile stays on the
    // board, tappable, and the triple's landing makes room for it.
    if (bottomCollectionTiles.size() >= kBarSlots) {
        selectedTileEntity->isInteractable = true;
        return;
    }

    // Must come before GetTileImageIndex, which counts the tiles left on the board and expects the
    // tapped one to be gone.
    selectedTileEntity->DisableTile();
    if (luckyBonusBoardController) luckyBonusBoardController->UnlockTile();
    if (!bottomTileTemplate || !bottomCollectionParent) return;
    auto tile = bottomTileTemplate(bottomCollectionParent);
    if (!tile) return;
    tile->GetObject().Rect().SetWorldPosition(globalPosition);
    // The bar keeps ids as strings, the form in which the landing event delivers them.
    tile->tileImageId = std::to_string(luckyBonusProbabilityController->GetTileImageIndex());
    tile->EnableTileImage();
    tile->UpdateGraphic();
    RearrangeBottomTiles(-1);
    // One index serves both bar lists; they must stay the same length and in the same order, since
    // matches are found in one and tiles destroyed through the other.
    const int index = GetIndexOfEntry(tile->tileImageId);
    bottomCollectionTiles.insert(bottomCollectionTiles.begin() + index, tile);
    bottomCollection.insert(bottomCollection.begin() + index, tile->tileImageId);
    RearrangeBottomTiles(index);
}

// Gives the place just after the last tile with the same picture, which keeps equal pictures side
// by side. In a bar of 4, 2, 4, 1, a new 4 goes to index 3; a picture not yet there goes to the
// end.
int LuckyBonusScreen::GetIndexOfEntry(const std::string& tileImageId) const {
    auto last = std::find(bottomCollection.rbegin(), bottomCollection.rend(), tileImageId);
    if (last != bottomCollection.rend()) {
        const int index = static_cast<int>(bottomCollection.rend() - last);
        QuillonUtils::Log(fmt::format("Check, BottomCollection contains ImageId at {0}", index));
        return index;
    }
    const int end = static_cast<int>(bottomCollection.size());
    QuillonUtils::Log(fmt::format("Check, BottomCollection Does not contains Adding at End, Index {0}", end));
    return end;
}

engine::Vec2 LuckyBonusScreen::GetDestinationPointInBottomCollectionsBar(int index) {
    return {static_cast<float>(index * QuillonConfig::luckyBonusTileSize - 10), 2};
}

// Sends each tile to the slot for its index and flags the one just selected; -1 matches no index,
// so the tiles only close up or make room.
void LuckyBonusScreen::RearrangeBottomTiles(int selectedTileIndex) {
    for (int i = 0; i < static_cast<int>(bottomCollectionTiles.size()); ++i)
        if (auto& tile = bottomCollectionTiles[static_cast<std::size_t>(i)])
            tile->TweenAnchoredPosition(GetDestinationPointInBottomCollectionsBar(i), i == selectedTileIndex);
}

void LuckyBonusScreen::OnTileAdded(const EventSystem::Payload& arg) {
    // The cast needs an exact std::string; a payload of another type is ignored.
    const auto* id = std::any_cast<std::string>(&arg);
    if (!id) return;
    RearrangeBottomTiles(-1);
    StartRoutine(RunMatchingAlgorithm(*id));
}

// Records a landing and returns the bar index where its triple begins, or -1. If 2, 4, 2 have
// landed and another 2 lands, the three 2s are struck from the landed list, 4 remains, and a bar
// of 4, 2, 2, 2 gives index 1.
int LuckyBonusScreen::GetMatchFoundIndex(const std::string& tileImageIdAdded) {
    tileImageIdMatchCollection.push_back(tileImageIdAdded);
    if (tileImageIdMatchCollection.size() < 3) return -1;
    const auto occurrences =
        std::count(tileImageIdMatchCollection.begin(), tileImageIdMatchCollection.end(), tileImageIdAdded);
    auto first = std::find(bottomCollection.begin(), bottomCollection.end(), tileImageIdAdded);
    if (occurrences < 3 || first == bottomCollection.end()) {
        QuillonUtils::Log("No Match Found");
        return -1;
    }
    std::erase(tileImageIdMatchCollection, tileImageIdAdded);
    const int index = static_cast<int>(first - bottomCollection.begin());
    QuillonUtils::Log(fmt::format("Match Found at starting index: {0}", index));
    return index;
}

// Tiles land in the order of their flights, not of their taps: a landed tile whose picture already has
// its triple in the bar is waiting for the flight that completes it, and is not counted as unmatched.
bool LuckyBonusScreen::HasGameEndedInDefeat() const {
    int unmatched = 0;
    for (const auto& id : tileImageIdMatchCollection)
        if (std::count(bottomCollection.begin(), bottomCollection.end(), id) < 3) ++unmatched;
    // Three unmatched tiles play on, a fourth loses. Landed 2, 2, 4, 5 count as four, but as two
    // when a third 2 is already in the bar and still flying.
    return unmatched > 3;
}

bool LuckyBonusScreen::HasGameEndedInSuccess() const {
    // A tile enters bottomCollection at its tap, so one still in flight holds back the win.
    return bottomCollection.empty() && luckyBonusBoardController && luckyBonusBoardController->IsBoardEmpty();
}

// Taken by value because the routine outlives the event call that supplied the string. Several
// landings can have their own routine waiting at the same time.
engine::Routine LuckyBonusScreen::RunMatchingAlgorithm(std::string tileImageIdAdded) {
    if (attemptOver_) co_return;
    const int index = GetMatchFoundIndex(tileImageIdAdded);
    if (index != -1) {
        QuillEventHandler::TriggerEvent(EventID::EVENT_PLAY_MATCH3_EFFECTS, index);
        for (int i = 0; i < 3 && index < static_cast<int>(bottomCollection.size()); ++i) {
            if (auto& tile = bottomCollectionTiles[static_cast<std::size_t>(index)]) tile->ShrinkAndDestroy();
            // The same index is erased three times, as the next tile of the triple moves into it.
            // Both lists are finished before the first wait, so a tap or landing during it finds
            // them in step.
            bottomCollection.erase(bottomCollection.begin() + index);
            bottomCollectionTiles.erase(bottomCollectionTiles.begin() + index);
        }
        if (auto audio = QuillAudioContainer::Instance) audio->PlaySFX(QuillAudioClip::AUDIO_CLIP_TILES_POP_SFX, 1);
        // The gap stays open for 0.2 seconds, then the remaining tiles close up, and the outcome
        // is judged 0.3 seconds after that.
        co_await engine::WaitForSeconds(0.2f);
        RearrangeBottomTiles(-1);
        co_await engine::WaitForSeconds(0.3f);
    }
    // Another landing may have ended the attempt while this one waited.
    if (attemptOver_) co_return;
    if (HasGameEndedInDefeat()) {
        QuillonUtils::Log("Game Over");
        // Set before the panel appears, so other waiting landings cannot end the same attempt
        // twice.
        attemptOver_ = true;
        engine::Ref<LuckyBonusScreen> self(this);
        ShowTryAgainPanel([self] {
            if (!self) return;
            if (self->luckyBonusBoardController) self->luckyBonusBoardController->Reset();
            self->Reset();
        });
        // Runs now, while the callback above waits for the panel to leave, so the lower Tries and
        // the cleared counts are in place before the new board is dealt.
        if (luckyBonusProbabilityController) luckyBonusProbabilityController->OnTryAgain();
        if (auto analytics = Analytics()) analytics->RecordLuckyBonusComplete(currentActiveRewardIndex + 1, false);
        isGameStartAnalyticEventTriggered = false;
    } else if (HasGameEndedInSuccess()) {
        QuillonUtils::Log("Game Over - YOU WIN");
        attemptOver_ = true;
        ShowRewardOnWinBonus();
        if (auto analytics = Analytics()) analytics->RecordLuckyBonusComplete(currentActiveRewardIndex + 1, true);
        isGameStartAnalyticEventTriggered = false;
    } else {
        QuillonUtils::Log("Game Continues");
    }
}

void LuckyBonusScreen::ShowTryAgainPanel(std::function<void()> onComplete) {
    Show(tryAgainPanel, true);
    if (tryAgainHolder) engine::tween::LocalMove(tryAgainHolder, LocalOf(tryAgainHolderToPos), 0.4f);
    engine::Ref<LuckyBonusScreen> self(this);
    // The 1.3 seconds include the 0.4 second slide in; with the 0.2 second slide back, the
    // callback runs after about 1.5 seconds. Each step tests self again because the window may be
    // gone by then.
    QuillonUtils::DelayedCallback(self, 1.3, [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        auto finish = [self, onComplete] {
            if (!self) return;
            Show(self->tryAgainPanel, false);
            if (onComplete) onComplete();
        };
        // With no holder there is no tween to end, so finish is called directly; otherwise the
        // attempt would never be reset.
        if (!self->tryAgainHolder) {
            finish();
            return;
        }
        engine::tween::LocalMove(self->tryAgainHolder, self->tryAgainHolderInitPosition, 0.2f).OnComplete(finish);
    });
}

// Resets the window's own state and reopens it for taps. The board and the probability controller
// are reset by the callers.
void LuckyBonusScreen::Reset() {
    ResetBottomCollection();
    tileImageIdMatchCollection.clear();
    attemptOver_ = false;
}

void LuckyBonusScreen::ResetBottomCollection() {
    bottomCollection.clear();
    // The tile objects are destroyed before the list is cleared, as the list is how they are
    // reached.
    for (auto& tile : bottomCollectionTiles)
        if (tile) engine::Object::Destroy(tile->GetObjectRef());
    bottomCollectionTiles.clear();
    if (!bottomCollectionPanel) return;
    // Back to the start position, so the slide in plays again for each attempt.
    bottomCollectionPanel->Rect().SetLocalPosition(bottomCollectionInitPosition);
    engine::tween::LocalMove(bottomCollectionPanel, LocalOf(bottomCollectionPanelToPosition), 0.5f).SetDelay(0.2f);
}

// --- The reward ---

void LuckyBonusScreen::ShowRewardOnWinBonus() {
    Show(tileSelectionPanel, false);
    if (currentActiveRewardIndex < 0 || currentActiveRewardIndex >= CardCount()) return;
    // Remembered for the claim, which does nothing while no card is set.
    currectActiveRewardItem = rewardObjects[static_cast<std::size_t>(currentActiveRewardIndex)];
    if (rewardImg) {
        if (currectActiveRewardItem) rewardImg->picture = currectActiveRewardItem->RewardTypeSprite;
        auto image = rewardImg->GetObjectRef();
        image->SetActive(true);
        // The previous claim left the picture on its card at scale 0; it returns to its place and
        // grows from there.
        image->Rect().SetLocalPosition(rewardInitPosition);
        engine::tween::Scale(image, 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
    }
    if (rewardBonusParticle) rewardBonusParticle->Play();
    if (claimButton) {
        auto button = claimButton->GetObjectRef();
        button->SetActive(true);
        // A copy for the callback, which then does not depend on the window.
        auto particle = claimButtonParticle;
        engine::tween::Scale(button, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(0.2f).OnComplete([particle] {
            if (particle) particle->Play();
        });
    }
}

void LuckyBonusScreen::OnClaimBtnClicked() {
    // One claim per win: a second tap while the reward flies grants nothing more.
    if (claiming_ || !currectActiveRewardItem) return;
    claiming_ = true;
    if (claimButton) {
        engine::Ref<UI::Component::QuillonButton> button = claimButton;
        // Taps stay off while the button shrinks and come back once it is at scale 0, ready for
        // the next win.
        button->SetInteractable(false);
        engine::tween::Scale(button->GetObjectRef(), 0.0f, 0.7f).SetEase(engine::Ease::OutBack).OnComplete([button] {
            if (button) button->SetInteractable(true);
        });
    }
    if (rewardBonusParticle) rewardBonusParticle->Stop();
    engine::Ref<LuckyBonusScreen> self(this);
    // Runs when the flight ends and waits half a second more before the reward is granted.
    auto arrived = [self] {
        if (!self) return;
        QuillonUtils::DelayedCallback(self, 0.5, [self] {
            if (self) self->FinishClaim();
        });
    };
    // Without a picture there is no flight, but the claim must still be completed.
    if (!rewardImg) {
        arrived();
        return;
    }
    auto image = rewardImg->GetObjectRef();
    image->Rect().SetLocalPosition(rewardInitPosition);
    // Shrinks during the flight, which also takes 0.5 seconds, then vanishes on reaching the card.
    engine::tween::Scale(image, 0.5f, 0.5f).OnComplete([image] {
        if (image) image->Rect().SetLocalScale(0.0f);
    });
    // The reward flies back onto its card.
    engine::tween::Move(image, currectActiveRewardItem->GetRewardPosition(), 0.5f).OnComplete(arrived);
}

void LuckyBonusScreen::FinishClaim() {
    // The grant and its report come before StartNewReward, which moves currentActiveRewardIndex
    // on; reported later, the claim would carry the next rung's number.
    if (currectActiveRewardItem) currectActiveRewardItem->ClaimReward();
    if (auto analytics = Analytics()) analytics->RecordLuckyBonusRewardClaimed(currentActiveRewardIndex + 1, "success");
    StartNewReward();
    claiming_ = false;
    currectActiveRewardItem.Reset();
    // After the last rung the tile panel stays hidden and nothing is dealt.
    if (currentActiveRewardIndex == CardCount()) {
        ShowLuckBonusCompleteMessage();
        return;
    }
    Show(tileSelectionPanel, true);
    // The old counts go before the board is dealt, the new rung's Tries is drawn next, and the
    // window's Reset comes last because it lets taps in again.
    if (luckyBonusProbabilityController) luckyBonusProbabilityController->Reset();
    if (luckyBonusBoardController) luckyBonusBoardController->Reset();
    if (luckyBonusProbabilityController) luckyBonusProbabilityController->NewLuckyReward();
    Reset();
}

void LuckyBonusScreen::StartNewReward() {
    ++currentActiveRewardIndex;
    // Saved with the claim, so a window closed at this point opens on the next rung. After the
    // fifth of five rungs the value is 5, the finished mark, and there is no card to scroll to.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, currentActiveRewardIndex);
    if (scrollSnap && currentActiveRewardIndex < CardCount()) scrollSnap->ScrollTo(currentActiveRewardIndex);
}

void LuckyBonusScreen::ShowLuckBonusCompleteMessage() {
    if (currentActiveRewardIndex != CardCount()) return;
    Show(completeMessagePanel, true);
    const std::string remaining = timerHandler ? timerHandler->GetRemainingTime() : std::string("0m 0s");
    if (messageText) messageText->SetText("Come back after " + remaining + " for new challenges ");
}

// --- Tooltip, timer and leaving ---

void LuckyBonusScreen::ShowToolTip(const std::vector<LuckyBonusRewardItem::ChestRewardData>& chestRewards) {
    // A second tap on the chest card shows the list once, not twice.
    if (luckyBonusToolTip && toolTipPanel && toolTipPanel->ActiveSelf()) toolTipPanel->SetActive(false);
    Show(toolTipPanel, true);
    Show(toolTipCloseButton, true);
    // Receives a pointer to the caller's list; a tap on the chest card passes a temporary, which
    // lives only until this call returns.
    if (luckyBonusToolTip) luckyBonusToolTip->SetView(&chestRewards);
}

void LuckyBonusScreen::OnClickToolTipClose() {
    Show(toolTipPanel, false);
    Show(toolTipCloseButton, false);
}

void LuckyBonusScreen::OnTimerRestarted(const EventSystem::Payload& arg) {
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table) return;
    auto found = table->find("timerTaskType");
    if (found == table->end()) return;
    const auto* type = std::any_cast<TimerType>(&found->second);
    // Only noted here, so the rung in play goes on. An index of 0 written now would be overwritten
    // by the next claim, which saves the window's own count.
    if (type && *type == TimerType::LuckyBonus)
        PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, true);
}

void LuckyBonusScreen::OnCloseClick() {
    // A second tap during closing would otherwise ask for the screen change twice.
    if (IsClosing()) return;
    if (luckyBonusSoundHandler) luckyBonusSoundHandler->StopGameplayBGM();
    // Applied on leaving, when the window has no more progress to save; clearing the flag keeps
    // the home page from applying it again.
    if (PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false)) {
        PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 0);
        PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false);
    }
    if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
}

}  // namespace Quillon
