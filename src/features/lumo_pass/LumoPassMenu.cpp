/*
 * Runs the pass's button on the home page: its bar, the animation of newly won cups and the
 * moments when the pass screen opens by itself. The standing comes from two counts, the cups
 * already banked in storage and collectedTrophyCount, the menu's own saved copy of the pending
 * ones. New cups update that copy, animate the bar and then recompute tier and fill. A finished
 * season is recorded first and opens the pass later, and an opening that can't happen yet waits
 * for a screen change.
 */
#include "features/lumo_pass/LumoPassMenu.h"

#include <any>

#include "economy/home/RewardCollectionAnimator.h"
#include "economy/home/ScreenTransition.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerData.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

namespace {
// A menu without its own data component uses the fixed ladder.
const std::vector<LumoPassDataStruct>& TableOf(const engine::Ref<LumoPassData>& data) {
    return data ? data->GetLumoDataList() : LumoPassData::Table();
}
}  // namespace

// The home page must be in front with nothing over it, the manager ready, no level starting and no
// transition playing.
bool LumoPassMenu::CanOpenPassNow() {
    auto manager = ScreenManager::Instance;
    if (!manager || manager->GetCurrentScreen() != Window::MainNavigation || !manager->IsAdditiveStackEmpty() ||
        !manager->isReadyForNewScreen)
        return false;
    if (GlobalVariables::isPlayButtonTapped) return false;  // a level is on its way
    auto transition = ScreenTransition::Instance;
    return !(transition && transition->isPlayingAnimation);
}

void LumoPassMenu::Start() {
    // The order matters: the standing needs both counts, and the bar needs the standing and
    // tierItemDict.
    LoadTrophyCount();
    LoadCollectedTrophyCount();
    tierItemDict.clear();
    const auto& table = TableOf(lumoPassData);
    // Walking backwards lets the first row win if a tier is listed twice, as it is written last.
    for (auto row = table.rbegin(); row != table.rend(); ++row)
        tierItemDict[row->tier] = *row;
    SetTotalTierTrophyCount();
    SetCurrentUnlockedTier();
    SetCurrentTierProgress();
    // A season that ended before a quit is still to be claimed.
    if (LumoPassSeason::HasEnded()) {
        // Empties the bar that SetCurrentTierProgress may have just filled.
        Reset();
        engine::Ref<LumoPassMenu> self(this);
        Invoke(
            [self] {
                if (self) self->OpenWhenHome();
            },
            kSeasonEndDelay);
    }
}

void LumoPassMenu::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LumoPassMenu::OnTimerRestarted}, 5);
}

void LumoPassMenu::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED, {this, &LumoPassMenu::OnTimerRestarted});
}

void LumoPassMenu::OnDestroy() {
    // OnScreenChange is static and outlives this menu, so a pending subscription is taken off
    // here.
    StopWaiting();
}

void LumoPassMenu::LoadTrophyCount() {
    auto storage = StorageManager::Instance();
    currentTrophyCount = storage ? storage->CurrentTrophyCount() : 0;
}

void LumoPassMenu::LoadCollectedTrophyCount() {
    collectedTrophyCount = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::collected_trophy_count_homemenu, 0);
}

void LumoPassMenu::SetTotalTierTrophyCount() {
    totalTierTrophyCount = 0;
    // Tiers must run from 0 without gaps, since operator[] would add an empty entry for a missing
    // one.
    for (int key = 0; key < static_cast<int>(tierItemDict.size()); ++key)
        totalTierTrophyCount += tierItemDict[key].trophyCount;
}

void LumoPassMenu::SetCurrentUnlockedTier() {
    // The old progress tier is passed in because the rules keep it once every tier is reached.
    auto standing = LumoPassRules::StandingFor(TableOf(lumoPassData), currentTrophyCount + collectedTrophyCount,
                                               currentProgressTier);
    currentUnlockedTier = standing.unlockedTier;
    currentProgressTier = standing.progressTier;
}

int LumoPassMenu::GetTotalTrophyUptoCurrentProgressTier() const {
    return LumoPassRules::CupsBelow(TableOf(lumoPassData), currentProgressTier);
}

float LumoPassMenu::FillFor(int cups) const {
    auto next = tierItemDict.find(currentUnlockedTier + 1);
    // No next tier means the ladder is complete and the bar full; the second check also prevents a
    // division by zero.
    if (next == tierItemDict.end() || next->second.trophyCount <= 0) return 1;
    // With 12 cups, tier 2 is reached and tier 3 costs 5 more than the 10 below it, so the fill is
    // (12 - 10) / 5 = 0.4. The result passes 1 when the cups already exceed the next tier.
    return static_cast<float>(cups - GetTotalTrophyUptoCurrentProgressTier()) /
           static_cast<float>(next->second.trophyCount);
}

void LumoPassMenu::SetCurrentTierProgress() {
    int last = static_cast<int>(tierItemDict.size()) - 1;
    int viewed = PlayerPrefWrapper::GetPlayerPrefsInt(Key::viewed_current_lumopass_unlocked_tier, 0);
    engine::Ref<LumoPassMenu> self(this);
    auto openSoon = [this, self] {
        Invoke(
            [self] {
                if (self) self->OpenWhenHome();
            },
            kOpenDelay);
    };
    if (currentUnlockedTier == last) {
        if (currentTierProgress) currentTierProgress->fillAmount = 1;
        // The pass opens by itself only while the saved viewed tier is behind the reached one.
        if (viewed < currentUnlockedTier) openSoon();
        return;
    }
    int cups = currentTrophyCount + collectedTrophyCount;
    if (currentTierProgress) currentTierProgress->fillAmount = FillFor(cups);
    // Levels 6, 11, 16 and so on return below; the bar has been set by then, only the opening is
    // left out.
    int highest = GlobalVariables::HighestUnlockedLevel;
    // Every fifth level the home window goes to the decoration page instead.
    if (highest >= 2 && (highest - 1) % 5 == 0) return;
    // True when the cups end exactly on a tier: 15 cups reach tier 3, make tier 4 the next and
    // equal the sum below it. With pending cups this opens the pass even if the tier was already
    // viewed.
    bool landedOnTier = collectedTrophyCount >= 1 && cups == GetTotalTrophyUptoCurrentProgressTier();
    if (landedOnTier || viewed < currentUnlockedTier) openSoon();
}

bool LumoPassMenu::IsNewTrophyExist() {
    auto storage = StorageManager::Instance();
    int pending = storage ? storage->CollectedTrophyCount() : 0;
    // Any difference counts as new, and the check itself saves the new count, so a second call
    // right after returns false.
    if (pending == collectedTrophyCount) return false;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::collected_trophy_count_homemenu, pending);
    collectedTrophyCount = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::collected_trophy_count_homemenu, 0);
    return true;
}

void LumoPassMenu::NewTrophyCollected(std::function<void()> onActionComplete) {
    // The caller's callback runs on the early exits too, so whatever waits for it goes on without
    // an animation.
    if (GlobalVariables::CurrentSelectedLevelIndex < QuillonConfig::LUMO_PASS_UNLOCK_LEVEL || !IsNewTrophyExist()) {
        if (onActionComplete) onActionComplete();
        return;
    }
    if (auto audio = QuillAudioContainer::Instance)
        audio->PlaySFX(QuillAudioClip::AUDIO_CLIP_IN_HOME_SCREEN_TROPHYREWARD, 1.0f);
    engine::Ref<LumoPassMenu> self(this);
    auto landed = [self, done = std::move(onActionComplete)]() mutable {
        // The menu can be gone when the cups land; the caller still gets its callback.
        if (!self) {
            if (done) done();
            return;
        }
        auto finish = [self, done = std::move(done)] {
            // The caller is released first, and the bar starts moving afterwards.
            if (done) done();
            if (self) self->UpdateCurrentTierProgress();
        };
        auto target = self->pulseTarget ? self->pulseTarget : self->GetObjectRef();
        engine::tween::Scale(target, 1.05f, 0.1f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete(finish);
    };
    if (collectionAnimator)
        collectionAnimator->ShowRewardCollectionAnimation(std::move(landed));
    else
        landed();
}

void LumoPassMenu::UpdateCurrentTierProgress() {
    if (currentUnlockedTier == static_cast<int>(tierItemDict.size()) - 1) return;
    auto storage = StorageManager::Instance();
    int cups = currentTrophyCount + (storage ? storage->CollectedTrophyCount() : 0);
    engine::Ref<LumoPassMenu> self(this);
    // The bar first runs against the old tier, then the standing is recomputed. Going from 12 to
    // 17 cups aims at (17 - 10) / 5 = 1.4, then tier 3 is reached and the bar restarts at (17 -
    // 15) / 10 = 0.2.
    auto after = [self] {
        if (!self) return;
        self->SetCurrentUnlockedTier();
        self->SetCurrentTierProgress();
    };
    if (!currentTierProgress) {
        after();
        return;
    }
    fillTween_ = engine::ui::FillTo(currentTierProgress, FillFor(cups), kFillSeconds).OnComplete(after);
}

void LumoPassMenu::Reset() {
    if (currentTierProgress) currentTierProgress->fillAmount = 0;
}

void LumoPassMenu::OnTimerRestarted(const EventSystem::Payload& arg) {
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table) return;
    auto entry = table->find("timerTaskType");
    if (entry == table->end()) return;
    const auto* type = std::any_cast<TimerType>(&entry->second);
    // The event serves all timers, so the others are filtered out here.
    if (!type || *type != TimerType::LumoPass) return;
    // Recorded before anything is delayed, so that a quit during the wait leaves the flag for
    // Start to find.
    LumoPassSeason::MarkEnded();
    collectedTrophyCount = 0;
    Reset();
    engine::Ref<LumoPassMenu> self(this);
    Invoke(
        [self] {
            if (self) self->OpenWhenHome();
        },
        kSeasonEndDelay);
}

void LumoPassMenu::OpenWhenHome() {
    if (CanOpenPassNow()) {
        StopWaiting();
        OpenPassScreen();
        return;
    }
    // A nonzero id means the menu is already waiting, which keeps repeated calls down to one
    // subscription.
    if (screenChangeId_ != 0) return;
    engine::Ref<LumoPassMenu> self(this);
    screenChangeId_ = ScreenManager::OnScreenChange.Add(
        [self](Window window) {
            if (self) self->HandleScreenChange(window);
        },
        self);
}

void LumoPassMenu::HandleScreenChange(Window) {
    // The manager is still announcing; look again once it has settled.
    engine::Ref<LumoPassMenu> self(this);
    Invoke(
        [self] {
            // The subscription stays if home still isn't free, and OpenWhenHome drops it once the
            // pass can open.
            if (self && CanOpenPassNow()) self->OpenWhenHome();
        },
        0);
}

void LumoPassMenu::StopWaiting() {
    if (screenChangeId_ == 0) return;
    ScreenManager::OnScreenChange.Remove(screenChangeId_);
    // Zero marks "not waiting", so a second call does nothing and a later wait can subscribe
    // again.
    screenChangeId_ = 0;
}

void LumoPassMenu::ShowTimerResetLumoPassScreen() {
    GlobalVariables::doLumopassClaimAllOnAutoStart = true;
    OpenPassScreen();
}

void LumoPassMenu::OpenPassScreen() {
    // Whichever way the pass is opened, an ended season makes the screen start with its Claim All.
    if (LumoPassSeason::HasEnded()) GlobalVariables::doLumopassClaimAllOnAutoStart = true;
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLumoPassActions("Trigger");
    if (auto manager = ScreenManager::Instance) manager->ChangeScreen(Window::LumoPassScreen, ScreenType::Replace);
}

}  // namespace Quillon
