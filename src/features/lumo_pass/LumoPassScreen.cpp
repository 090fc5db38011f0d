/*
 * Runs the season pass screen: it lists the tiers, marks those reached, plays newly won cups into
 * the bar and pays out an ended season. BuildScreen is the one path for both the first showing and
 * the rebuild when the season timer restarts. Cups live in StorageManager in two counts, pending
 * and credited; currentTrophyCount mirrors the credited one and decides which tiers are unlocked.
 * The bar fills first, then the pending cups are credited and the tiers walked again. Rows are
 * looked up by position in the table, so each record's tier must equal its index.
 */
#include "features/lumo_pass/LumoPassScreen.h"

#include <fmt/format.h>
#include <any>
#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/timers/TimerHandler.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

namespace {

bool ResetDetected() {
    return PlayerPrefWrapper::GetSecurePlayerPrefsBool(Key::lumopass_reset_detected, false);
}

void RecordAction(std::string_view action) {
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLumoPassActions(action);
}

// Gives null both when the key is absent and when the stored type is not exactly T, as the pointer
// form of any_cast does not throw; callers treat the two alike.
template <class T>
const T* Field(const PayloadTable& table, const char* key) {
    auto entry = table.find(key);
    return entry == table.end() ? nullptr : std::any_cast<T>(&entry->second);
}

}  // namespace

std::string LumoPassScreen::CupText(int have, int need) {
    return fmt::format("{0}/{1}", have, need);
}

const std::vector<LumoPassDataStruct>& LumoPassScreen::Table() const {
    return lumoPassData ? lumoPassData->GetLumoDataList() : LumoPassData::Table();
}

int LumoPassScreen::TrophyCountOf(int tier) const {
    const auto& table = Table();
    return tier >= 0 && tier < static_cast<int>(table.size()) ? table[tier].trophyCount : 0;
}

void LumoPassScreen::Awake() {
    Instance = this;
    // Remembered before any tooltip opens, since OpenToolTip moves the tooltip under the tapped
    // element and a rebuild has to bring it back.
    if (toolTip) toolTipHome_ = toolTip->GetObject().Parent();
    SetScrollVerticalPadding();
}

// The cups move from pending to credited in one step, once the bar has shown them, or when the screen is
// closed before that: pending cups left behind would open the pass again at every return home.
void LumoPassScreen::CreditPendingCups() {
    if (!creditPending_) return;
    // Cleared first so that the bar's callback and OnDestroy, which both come here, credit the
    // cups once.
    creditPending_ = false;
    if (auto storage = StorageManager::Instance()) {
        // The pending count is read for the sum before ResetCollectedTrophy empties it; in the
        // other order the cups would be lost.
        storage->AddCurrentTrophyCount(storage->CollectedTrophyCount());
        currentTrophyCount = storage->CurrentTrophyCount();
        storage->ResetCollectedTrophy();
    }
}

void LumoPassScreen::OnDestroy() {
    CreditPendingCups();
    if (Instance.Get() == this) Instance.Reset();
}

void LumoPassScreen::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LumoPassScreen::OnTimerRestarted}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_OPEN_TOOLTIP, {this, &LumoPassScreen::OpenToolTip}, 5);
}

void LumoPassScreen::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LumoPassScreen::OnTimerRestarted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_OPEN_TOOLTIP, {this, &LumoPassScreen::OpenToolTip});
}

void LumoPassScreen::Start() {
    BuildScreen();
}

void LumoPassScreen::SetScrollVerticalPadding() {
    if (!scrollPanel) return;
    if (topPanel) scrollPanel->padding.top = std::floor(topPanel->Rect().Size().y);
    if (bottomPanel) scrollPanel->padding.bottom = std::floor(bottomPanel->Rect().Size().y);
}

void LumoPassScreen::BuildScreen() {
    // An ended season that was not claimed yet, also one seen before a quit, opens in its Claim All state.
    if (GlobalVariables::doLumopassClaimAllOnAutoStart || LumoPassSeason::HasEnded()) {
        GlobalVariables::doLumopassClaimAllOnAutoStart = false;
        LumoPassTimeOut();
    } else if (activateBtn) {
        activateBtn->SetActive(false);
    }
    // The order matters: the rows must exist before the walk unlocks them, the walk needs the cup
    // count and the total, and the bar needs the tiers the walk finds.
    SetCurrentTrophyCount();
    GenerateLumoLevels();
    SetTotalTierTrophyCount();
    SetCurrentUnlockedTier(false);
    SetCurrentTierProgress();
    CheckForCollectedTrophy();
    // Cleared last, because the row building, the tier walk and the first scroll above all read
    // it.
    PlayerPrefWrapper::SetSecurePlayerPrefsBool(Key::lumopass_reset_detected, false);
}

void LumoPassScreen::SetCurrentTrophyCount() {
    auto storage = StorageManager::Instance();
    currentTrophyCount = storage ? storage->CurrentTrophyCount() : 0;
}

void LumoPassScreen::SetTotalTierTrophyCount() {
    totalTierTrophyCount = LumoPassRules::TotalCups(Table());
}

void LumoPassScreen::RefreshNewSeason() {
    auto storage = StorageManager::Instance();
    currentTrophyCount = storage ? storage->UpdateCurrentTrophyCount(0) : 0;
    if (storage) storage->ResetCollectedTrophy();
}

void LumoPassScreen::GenerateLumoLevels() {
    bool reset = ResetDetected();
    if (reset) Reset();
    // A rebuild at a season's end replaces the rows of the first build; the tooltip may hang under one.
    if (toolTip && toolTipHome_ && toolTip->GetObject().Parent() != toolTipHome_) {
        // Moved out before the rows are destroyed, or it would go with the row it hangs under.
        toolTip->GetObject().SetParent(toolTipHome_, true);
        OnClickInfoCloseBtn();
    }
    for (auto& [tier, row] : tierItemDict)
        if (row) engine::Object::Destroy(row->GetObjectRef());
    tierItemDict.clear();
    if (!levelRectTransform || !scrollContent) return;
    const auto& table = Table();
    // Walks the table from the top tier down and appends each row, so tier 0 ends up last in the
    // list, the end SnapTo measures from.
    for (auto record = table.rbegin(); record != table.rend(); ++record) {
        auto row = levelRectTransform(scrollContent);
        if (!row) continue;
        row->GetObject().SetAsLastSibling();
        row->Rect().SetLocalScale(1.0f);
        row->Rect().SetLocalRotation(0);
        row->SetItem(*record, reset);
        tierItemDict[record->tier] = row;
    }
}

// Spends the cups tier by tier, each trophyCount being the tier's own cost and not a running
// total. With costs 0, 10 and 20 and 15 cups, tier 0 passes at 0, tier 1 at 10, and tier 2 would
// take 30, so currentUnlockedTier becomes 1 and currentProgressTier 2. Rows reached earlier are
// unlocked again on each call.
void LumoPassScreen::SetCurrentUnlockedTier(bool isDelay) {
    bool reset = ResetDetected();
    const auto& table = Table();
    int key = 0;
    int sum = 0;
    for (; key < static_cast<int>(table.size()) && currentTrophyCount >= table[key].trophyCount + sum; ++key) {
        currentUnlockedTier = key;
        if (auto row = tierItemDict[key]) {
            if (reset)
                row->UnlockTierWithAnimation();
            else
                row->UnlockTier();
        }
        sum += table[key].trophyCount;
        // Needs totalTierTrophyCount set beforehand: were it still 0, a first tier costing 0 would
        // match here and end the walk. Once the whole total is spent no tier is left to climb, so
        // currentProgressTier keeps its old value.
        if (sum == totalTierTrophyCount) {
            PlayerPrefWrapper::SetPlayerPrefsInt(Key::viewed_current_lumopass_unlocked_tier, currentUnlockedTier);
            return;
        }
        if (auto analytics = AllAnalyticsManager::instance) analytics->collectedTrophies = currentTrophyCount;
    }
    if (key >= static_cast<int>(table.size())) return;
    currentProgressTier = key;
    if (auto row = tierItemDict[key]) row->ActivateActiveTier(reset || isDelay);
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::viewed_current_lumopass_unlocked_tier, currentUnlockedTier);
}

int LumoPassScreen::GetTotalTrophyUptoCurrentProgressTier() const {
    return LumoPassRules::CupsBelow(Table(), currentProgressTier);
}

void LumoPassScreen::SetCurrentTierProgress() {
    int last = static_cast<int>(Table().size()) - 1;
    if (currentUnlockedTier >= last) {
        int t = TrophyCountOf(currentUnlockedTier);
        if (tierNumberText) tierNumberText->SetText(std::to_string(currentUnlockedTier));
        if (trophyRequiredText) trophyRequiredText->SetText(CupText(t, t));
        if (tierProgressSlider) {
            tierProgressSlider->SetRange(0, static_cast<float>(std::max(t, 1)));
            tierProgressSlider->SetValueWithoutNotify(static_cast<float>(t));
        }
        return;
    }
    int next = currentUnlockedTier + 1;
    int have = currentTrophyCount - GetTotalTrophyUptoCurrentProgressTier();
    int need = TrophyCountOf(next);
    if (tierNumberText) tierNumberText->SetText(std::to_string(next));
    if (trophyRequiredText) trophyRequiredText->SetText(CupText(have, need));
    if (tierProgressSlider) {
        tierProgressSlider->SetRange(0, static_cast<float>(std::max(need, 1)));
        tierProgressSlider->SetValueWithoutNotify(static_cast<float>(have));
    }
}

void LumoPassScreen::CheckForCollectedTrophy() {
    auto storage = StorageManager::Instance();
    int pending = storage ? storage->CollectedTrophyCount() : 0;
    if (pending <= 0) {
        SnapScrollViewToPos();
        return;
    }
    engine::Ref<LumoPassScreen> self(this);
    // With every tier reached there is nothing to climb: the cups stay pending.
    creditPending_ = currentUnlockedTier < static_cast<int>(Table().size()) - 1;
    // creditPending_ is set before this call because without a slider the callback runs at once.
    // The callback credits the cups and only then walks the tiers, so that the walk sees the new
    // count.
    AnimateCurrentTierProgress(currentTrophyCount + pending, [self](bool newTier) {
        if (!self) return;
        self->CreditPendingCups();
        self->SetCurrentUnlockedTier(newTier);
        if (newTier) {
            self->SetCurrentTierProgressWithAnimation();
            self->SnapToAnimation();
        }
    });
}

// Fills the bar toward the next tier and reports whether it was reached. With 10 cups spent below
// a tier of 20, a new count of 23 gives an excess of 13 and the bar stops there; 35 gives 25, so
// the bar stops at 20, the row unlocks and the callback gets true. At the last tier it returns
// without calling back.
void LumoPassScreen::AnimateCurrentTierProgress(int newTrophyCount, std::function<void(bool)> onActionComplete) {
    if (currentUnlockedTier >= static_cast<int>(Table().size()) - 1) return;
    int next = currentUnlockedTier + 1;
    int need = TrophyCountOf(next);
    int excess = newTrophyCount - GetTotalTrophyUptoCurrentProgressTier();
    auto text = trophyRequiredText;
    auto slider = tierProgressSlider;
    auto writeText = [text, slider, need] {
        if (text && slider) text->SetText(CupText(static_cast<int>(slider->Value()), need));
    };
    bool reaches = excess >= need;
    if (!reaches)
        SnapScrollViewToPos();
    else
        SnapTo(currentUnlockedTier);
    engine::Ref<LumoPassScreen> self(this);
    auto finish = [self, reaches, next, done = std::move(onActionComplete)] {
        if (!self) return;
        if (reaches)
            if (auto row = self->tierItemDict[next]) row->UnlockTierWithAnimation();
        if (done) done(reaches);
    };
    if (!slider) {
        finish();
        return;
    }
    slider->SetRange(0, static_cast<float>(std::max(need, 1)));
    sliderTween_ = engine::ui::ValueTo(slider, static_cast<float>(reaches ? need : excess), kFillSeconds)
                       .OnUpdate(writeText)
                       .OnComplete(finish);
}

void LumoPassScreen::SetCurrentTierProgressWithAnimation() {
    int last = static_cast<int>(Table().size()) - 1;
    auto slider = tierProgressSlider;
    if (currentUnlockedTier >= last) {
        int t = TrophyCountOf(currentUnlockedTier);
        if (tierNumberText) tierNumberText->SetText(std::to_string(currentUnlockedTier));
        if (trophyRequiredText) trophyRequiredText->SetText(CupText(t, t));
        if (slider) {
            slider->SetRange(0, static_cast<float>(std::max(t, 1)));
            sliderTween_ = engine::ui::ValueTo(slider, static_cast<float>(t), kFillSeconds);
        }
        return;
    }
    engine::Ref<LumoPassScreen> self(this);
    // The delay leaves the full bar in view before the next tier takes over.
    // SetCurrentTierProgress writes the final text, range and value; the value is then read back
    // as the target and the bar restarted from 0, so the text shows the end count while the bar
    // still climbs.
    Invoke(
        [self] {
            if (!self) return;
            self->SetCurrentTierProgress();
            auto slider = self->tierProgressSlider;
            if (!slider) return;
            float target = slider->Value();
            slider->SetValueWithoutNotify(0);
            self->sliderTween_ = engine::ui::ValueTo(slider, target, kFillSeconds);
        },
        kNextTierDelay);
}

// Goes to the lowest tier below the current one that still has a claim waiting; with none, to the
// tier in progress, or to tier 0 while a reset is flagged.
void LumoPassScreen::SnapScrollViewToPos() {
    for (int key = 0; key < currentProgressTier; ++key) {
        auto row = tierItemDict[key];
        if (row && row->IsClaimExist) {
            SnapTo(key);
            return;
        }
    }
    SnapTo(ResetDetected() ? 0 : currentProgressTier);
}

// Measures from the list's end at tier 0, one row height per tier, and stops at 0. With an end
// position of 3000 and rows of 400, level 2 gives 2200, while level 8 would give -200 and is held
// at 0.
void LumoPassScreen::SnapTo(int level) {
    if (!scrollRect || !scrollContent) return;
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition({0, 0});
    float y = scrollContent->Rect().AnchoredPosition().y - rowHeight * static_cast<float>(level);
    scrollContent->Rect().SetAnchoredPosition({0, y <= 0 ? 0 : y});
}

// Moves one row on from where the list stands. AnimateCurrentTierProgress has by then snapped to
// the old tier, so one row further is the tier after it.
void LumoPassScreen::SnapToAnimation() {
    if (!scrollContent) return;
    float y = scrollContent->Rect().AnchoredPosition().y - rowHeight;
    if (y <= 0) y = 0;
    snapTween_ = engine::tween::AnchorPosY(scrollContent, y, kFillSeconds).SetDelay(kFillSeconds);
}

void LumoPassScreen::LumoPassTimeOut() {
    if (activateBtn) activateBtn->SetActive(true);
    if (lumoPassTimer) {
        lumoPassTimer->SetEnabled(false);
        // The countdown may still tick once as it restarts; it no longer writes to the label.
        lumoPassTimer->timerText = {};
    }
    if (lumoPassTimerText) lumoPassTimerText->SetText("Finished");
    buttonType = ButtonType::ClaimAll;
    if (buttonText) buttonText->SetText("Claim All");
}

void LumoPassScreen::OnTimerRestarted(const EventSystem::Payload& arg) {
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table) return;
    const auto* type = Field<TimerType>(*table, "timerTaskType");
    if (!type || *type != TimerType::LumoPass) return;
    LumoPassSeason::MarkEnded();
    GlobalVariables::doLumopassClaimAllOnAutoStart = true;
    BuildScreen();
}

void LumoPassScreen::ClaimAll() {
    // Changed first so that a later close, pause or quit does not claim again.
    buttonType = ButtonType::Activate;
    for (int key = 0; key < static_cast<int>(Table().size()); ++key)
        if (auto row = tierItemDict[key]) row->ClaimAllReward();
    // LumoPassNewSeasonPopup reads this flag to announce the season. ClearEnded comes after the
    // payout, so an exception in a row leaves the season marked as ended and a later build offers
    // the claim again.
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::lumo_pass_season_started, true);
    LumoPassSeason::ClearEnded();
}

void LumoPassScreen::OnClickActivateBtn() {
    if (buttonType != ButtonType::ClaimAll) return;
    try {
        ClaimAll();
        ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
    } catch (const std::exception& error) {
        QuillonUtils::LogError(std::string("season pass claim: ") + error.what());
    }
}

void LumoPassScreen::OnCloseClick() {
    try {
        if (buttonType == ButtonType::ClaimAll) ClaimAll();
        ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
        RecordAction("Close");
    } catch (const std::exception& error) {
        QuillonUtils::LogError(std::string("season pass close: ") + error.what());
    }
}

void LumoPassScreen::OnApplicationPause(bool paused) {
    // Acts on the return from a pause, not on entering it. ClaimAll switches the type, so a second
    // return finds nothing to do.
    if (paused || buttonType != ButtonType::ClaimAll) return;
    OnClickActivateBtn();
    RefreshNewSeason();
}

void LumoPassScreen::OnApplicationQuit() {
    if (buttonType != ButtonType::ClaimAll) return;
    OnClickActivateBtn();
    RefreshNewSeason();
}

void LumoPassScreen::OnClickInfoBtn() {
    RecordAction("info_lumo_pass");
    if (auto manager = ScreenManager::Instance) manager->ChangeScreen(Window::LumoPassInfoScreen, ScreenType::Additive);
}

void LumoPassScreen::OnClickInfoCloseBtn() {
    if (toolTip) toolTip->HideDialogue();
    if (toolTipCloseBtn) toolTipCloseBtn->SetActive(false);
}

void LumoPassScreen::OpenToolTip(const EventSystem::Payload& arg) {
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table || !toolTip) return;
    const auto* type = Field<ToolTipType>(*table, "lumopass_tool_tip_type");
    const auto* element = Field<engine::Ref<engine::Object>>(*table, "lumo_reward_position");
    if (!type || !element || !*element) return;
    const auto* list = Field<std::vector<LumoPassRewardCard::ChestRewardData>>(*table, "lumo_chest_reward");
    const auto* collected = Field<bool>(*table, "lumopass_is_reward_collected");
    const auto* unlocked = Field<bool>(*table, "Lumopass_RewardCardIsTierUnlocked");
    if (toolTipCloseBtn) toolTipCloseBtn->SetActive(true);

    const int height = static_cast<int>(engine::RectTransform::CanvasSize.y);
    const int top = topPanel ? static_cast<int>(topPanel->Rect().Size().y) : 0;
    const int bottom = bottomPanel ? static_cast<int>(bottomPanel->Rect().Size().y) : 0;
    const int half = static_cast<int>((*element)->Rect().Size().y) / 2;
    const int y = static_cast<int>((*element)->Rect().WorldPosition().y);
    // True when the element lies above the middle of the space between the panels. With a height
    // of 1920, top 300 and bottom 200, the right side is 710 - 960 + 200 = -50; an element at y
    // 1200 gives 240, so it counts as above. The tooltip is then placed half the element's height
    // down, otherwise half up, which keeps it toward the middle.
    bool above = y - height / 2 > (height - top - bottom) / 2 + (-height) / 2 + bottom;
    using Direction = LumoPassToolTip::Direction;
    Direction direction = above ? (*type == ToolTipType::progressTier ? Direction::TopLeft : Direction::Top)
                                : (*type == ToolTipType::progressTier ? Direction::BottomLeft : Direction::Bottom);
    toolTip->SetDirection(direction);
    toolTip->SetView(list, collected && *collected, unlocked && *unlocked, *type);
    // Parented first, because the position that follows is relative to the element.
    toolTip->GetObject().SetParent(*element, true);
    toolTip->Rect().SetLocalPosition({0, static_cast<float>(above ? -half : half)});
    toolTip->ShowDialogue();
}

}  // namespace Quillon
