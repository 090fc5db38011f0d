// The level-complete screen's three progress tracks: level chest, journey chest and fortune path. The
// chain is strictly sequential and every road through it ends in ShowButtons.

#include <algorithm>

#include "board/screens/GameOverScreen.h"
#include "board/screens/ScreenRules.h"
#include "board/screens/ScreenServices.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::QuillEventHandler;

namespace {
std::vector<int> LevelChestKeys() {
    std::vector<int> keys;
    for (const auto& [level, chest] : ScreenServices::LevelChests().chestDataHolder.chestRewardDictionary)
        keys.push_back(level);
    return keys;
}
// Journey rewards are keyed by the level written as text, unlike the level chests, so lookups have
// to convert the level with std::to_string first.
std::vector<std::string> JourneyKeys() {
    std::vector<std::string> keys;
    for (const auto& [level, reward] : ScreenServices::JourneyChests().journeyRewardHolder)
        keys.push_back(level);
    return keys;
}
std::vector<int> FortuneChestKeys() {
    std::vector<int> keys;
    for (const auto& [streak, chest] : ScreenServices::FortuneChests().chestDataHolder.chestRewardDictionary)
        keys.push_back(streak);
    return keys;
}
std::string Progress(int done, int of) {
    return std::to_string(done) + " / " + std::to_string(of);
}
}  // namespace

// Index 0 is the level chest track and index 1 the journey track, here and in
// TakePreviousAchievement. The two calls give the upper and lower end of the stretch customLevel
// lies in.
std::array<int, 2> GameOverScreen::HighRangeChecker() const {
    return ScreenRules::ChestTrackBounds(LevelChestKeys(), JourneyKeys(), customLevel).upper;
}

std::array<int, 2> GameOverScreen::TakePreviousAchievement() const {
    return ScreenRules::ChestTrackBounds(LevelChestKeys(), JourneyKeys(), customLevel).lower;
}

// With no saved value, the last level that has a defined chest is the starting point from which
// the recurring chests are counted.
int GameOverScreen::GetLastLevelChestReward() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_level_chest_reward,
                                                GlobalVariables::lastLevelChestRewardDefinedAt);
}

int GameOverScreen::GetLastJourneyChestReward() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_journey_chest_reward,
                                                GlobalVariables::lastJourneyChestRewardDefinedAt);
}

// Puts both tracks in the state before this win, one level short of customLevel. It has to run
// before the track routines, because they read chestRange and prevChestRange for levels the chest
// tables still cover.
void GameOverScreen::SetUpChestManager() {
    chestRange = HighRangeChecker();
    prevChestRange = TakePreviousAchievement();
    if (!levelChestProgTxt || !levelChest || !journeyChestProTxt || !journeyChest) {
        QuillonUtils::LogError("Chest Manager -> missing that level -> Add it ");
        return;
    }
    int level = Level();
    // Past the last defined chest the tables have no bounds to give, so the stretch is the last
    // claimed level plus a fixed interval. With last 100, an interval of 10 and customLevel 103,
    // the text is "2 / 10" and the bar runs from 100 to 110.
    if (level > GlobalVariables::lastLevelChestRewardDefinedAt) {
        int last = GetLastLevelChestReward();
        int next = last + GlobalVariables::levelChestRewardOccurence;
        GlobalVariables::lastLevelChestReward = last;
        GlobalVariables::nextLevelChestReward = next;
        // If the saved level already equals customLevel, the subtraction gives -1, and the max
        // turns that into 0.
        levelChestProgTxt->SetText(Progress(std::max(0, customLevel - last - 1), next - last));
        levelChest->SetRange(static_cast<float>(last), static_cast<float>(next));
    } else {
        int lower = prevChestRange[0], upper = chestRange[0];
        levelChestProgTxt->SetText(Progress(customLevel - lower - 1, upper - lower));
        levelChest->SetRange(static_cast<float>(lower), static_cast<float>(upper));
    }
    // Without notification, since this is a starting position and not progress. The routine later
    // animates from here to customLevel.
    levelChest->SetValueWithoutNotify(static_cast<float>(customLevel - 1));
    // Tested apart from the level chest, as the two tables can end at different levels: one track
    // may be recurring while the other still uses its table.
    if (level > GlobalVariables::lastJourneyChestRewardDefinedAt) {
        int last = GetLastJourneyChestReward();
        int next = last + GlobalVariables::journeyChestRewardOccurence;
        GlobalVariables::lastJourneyChestReward = last;
        GlobalVariables::nextJourneyChestReward = next;
        journeyChestProTxt->SetText(Progress(std::max(0, customLevel - last - 1), next - last));
        journeyChest->SetRange(static_cast<float>(last), static_cast<float>(next));
    } else {
        int lower = prevChestRange[1], upper = chestRange[1];
        journeyChestProTxt->SetText(Progress(customLevel - lower - 1, upper - lower));
        journeyChest->SetRange(static_cast<float>(lower), static_cast<float>(upper));
    }
    journeyChest->SetValueWithoutNotify(static_cast<float>(customLevel - 1));
}

namespace {
// The chest icon's wiggle: grow, two shakes each way, shrink back, then `then`.
void Wiggle(const engine::Ref<engine::Object>& icon, float firstAngle, std::function<void()> then) {
    if (!icon) {
        then();
        return;
    }
    auto sequence = engine::Tween::Sequence(icon);
    sequence.Append(engine::tween::Scale(icon, 1.25f, 0.25f));
    sequence.AppendInterval(0.25f);
    // Two yoyo loops of 0.0625 s swing out and back, ending at the starting angle. With the pauses
    // and scaling, the whole wiggle takes one second before the callback.
    sequence.Append(engine::tween::Rotate(icon, firstAngle, 0.0625f).SetLoops(2, engine::LoopType::Yoyo));
    sequence.Append(engine::tween::Rotate(icon, -firstAngle, 0.0625f).SetLoops(2, engine::LoopType::Yoyo));
    sequence.Append(engine::tween::Scale(icon, 1.0f, 0.25f));
    sequence.AppendCallback(std::move(then));
}
}  // namespace

// Fills the level chest bar by the level just won, then either opens a chest or goes on to the
// journey track. The two globals are refreshed first for every level, because
// IsLevelChestAvailable compares against nextLevelChestReward.
engine::Routine GameOverScreen::SetupSlidersProgressForLevelChest() {
    int last = GetLastLevelChestReward();
    int next = last + GlobalVariables::levelChestRewardOccurence;
    GlobalVariables::lastLevelChestReward = last;
    GlobalVariables::nextLevelChestReward = next;
    bool recurring = Level() > GlobalVariables::lastLevelChestRewardDefinedAt;
    int lower = recurring ? last : prevChestRange[0];
    int upper = recurring ? next : chestRange[0];
    if (levelChest) levelChest->SetRange(static_cast<float>(lower), static_cast<float>(upper));
    float t = 0;
    // At 60 frames a second and a loadSpeed of 1.5, t grows by 0.025 a frame, about 40 frames in
    // all. The last step can carry t past 1, so the eased value is clamped and the bar cannot pass
    // customLevel. A curve without keys falls back to a linear fill.
    while (t < 1) {
        t += engine::Time::DeltaTime() * loadSpeed;
        float eased = curveLerp.Length() > 0 ? curveLerp.Evaluate(t) : t;
        if (levelChest) levelChest->SetValue(static_cast<float>(customLevel - 1) + std::clamp(eased, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // The win counts now, so there is no - 1 as in SetUpChestManager: with bounds 10 and 20 and
    // customLevel 13, the text goes from "2 / 10" to "3 / 10".
    if (levelChestProgTxt) levelChestProgTxt->SetText(Progress(customLevel - lower, upper - lower));
    if (IsLevelChestAvailable()) {
        // The check is repeated after the wiggle because a second has passed and the globals or
        // the chest manager may have changed. If the chest is gone, the chain goes on without it.
        Wiggle(levelChestIcon, 10.0f, [this] {
            if (IsLevelChestAvailable())
                TriggerChest();
            else
                StartJourneyRoutine();
        });
    } else {
        StartJourneyRoutine();
    }
    // The next step has already been started or handed to the wiggle, so this wait only keeps this
    // routine open and does not delay the journey track.
    co_await engine::WaitForSeconds{wait};
}

// A chest is due when the recurring count lands on this level or the table lists it. Without a
// chest manager the answer is no, so the chain does not stop to wait for a reply on the bus.
bool GameOverScreen::IsLevelChestAvailable() const {
    if (!ScreenServices::HasChestManager()) return false;
    int level = Level();
    return GlobalVariables::nextLevelChestReward == level ||
           ScreenServices::LevelChests().chestDataHolder.chestRewardDictionary.contains(level);
}

bool GameOverScreen::IsJourneyChestAvailable() const {
    if (!ScreenServices::HasChestManager()) return false;
    int level = Level();
    return GlobalVariables::nextJourneyChestReward == level ||
           ScreenServices::JourneyChests().Contains(std::to_string(level));
}

namespace {
// Both chest events carry both origins under these keys, whichever chest is due, so listeners can
// read the same table for either.
EventSystem::PayloadTable ChestOrigins(const engine::Ref<engine::Object>& level,
                                       const engine::Ref<engine::Object>& journey) {
    return {{"level_chest_rect", level}, {"journey_chest_rect", journey}};
}
}  // namespace

// For a level within the table, the chest is pushed before the event goes out. An empty stack
// after that means there is nothing to open, and the chain ends at the buttons. Otherwise it
// pauses here until the claim is reported back.
void GameOverScreen::TriggerChest() {
    int level = Level();
    if (level > GlobalVariables::lastLevelChestRewardDefinedAt) {
        NewLevelChestReward();
        return;
    }
    if (ScreenServices::LevelChests().chestDataHolder.chestRewardDictionary.contains(level))
        ScreenServices::PushChest(ChestType::LevelChest);
    if (ScreenServices::IsChestStackEmpty()) {
        ShowButtons();
        return;
    }
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST,
                                    ChestOrigins(levelChestRectTransfrom, journeyChestRestTransfrom));
}

// Handles the recurring chests, which have no table entry, so nothing is pushed on the stack here
// and the event alone announces the chest.
void GameOverScreen::NewLevelChestReward() {
    if (GlobalVariables::nextLevelChestReward != Level()) {
        ShowButtons();
        return;
    }
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST,
                                    ChestOrigins(levelChestRectTransfrom, journeyChestRestTransfrom));
}

void GameOverScreen::StartJourneyRoutine() {
    StartRoutine(SetUpSlidersForJourneyChest());
}

// Works like the level chest routine, with index 1 of the ranges and the journey globals, and
// leads on to the fortune path. The globals are written before the first wait, so they are current
// while the routine pauses.
engine::Routine GameOverScreen::SetUpSlidersForJourneyChest() {
    int last = GetLastJourneyChestReward();
    int next = last + GlobalVariables::journeyChestRewardOccurence;
    GlobalVariables::lastJourneyChestReward = last;
    GlobalVariables::nextJourneyChestReward = next;
    co_await engine::WaitForSeconds{waitBeforeJourneyChestSliderUpdate};
    bool recurring = Level() > GlobalVariables::lastJourneyChestRewardDefinedAt;
    int lower = recurring ? last : prevChestRange[1];
    int upper = recurring ? next : chestRange[1];
    if (journeyChest) journeyChest->SetRange(static_cast<float>(lower), static_cast<float>(upper));
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() * loadSpeed;
        float eased = curveLerp.Length() > 0 ? curveLerp.Evaluate(t) : t;
        if (journeyChest) journeyChest->SetValue(static_cast<float>(customLevel - 1) + std::clamp(eased, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    if (journeyChestProTxt) journeyChestProTxt->SetText(Progress(customLevel - lower, upper - lower));
    if (IsJourneyChestAvailable()) {
        // The wiggle starts the opposite way from the level chest's; after it the same second
        // check decides between the chest and the fortune path.
        Wiggle(journeyChestIcon, -10.0f, [this] {
            if (IsJourneyChestAvailable())
                TriggerJourneyChest();
            else
                SetupIfFortunePathAvailable();
        });
    } else {
        SetupIfFortunePathAvailable();
    }
    co_await engine::WaitForSeconds{wait};
}

// Follows the same steps as TriggerChest: the table chest is pushed first, and an empty stack
// leads straight to the buttons, passing over the fortune path.
void GameOverScreen::TriggerJourneyChest() {
    int level = Level();
    if (level > GlobalVariables::lastJourneyChestRewardDefinedAt) {
        NewJourneyChestReward();
        return;
    }
    if (ScreenServices::JourneyChests().Contains(std::to_string(level)))
        ScreenServices::PushChest(ChestType::JourneyChest);
    if (ScreenServices::IsChestStackEmpty()) {
        ShowButtons();
        return;
    }
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST,
                                    ChestOrigins(levelChestRectTransfrom, journeyChestRestTransfrom));
}

void GameOverScreen::NewJourneyChestReward() {
    QuillonUtils::Log("GlobalVariables.nextJourneyChestReward " +
                      std::to_string(GlobalVariables::nextJourneyChestReward) +
                      " GlobalVariables.CurrentSelectedLevelIndex " + std::to_string(Level()));
    if (GlobalVariables::nextJourneyChestReward != Level()) {
        ShowButtons();
        return;
    }
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST,
                                    ChestOrigins(levelChestRectTransfrom, journeyChestRestTransfrom));
}

void GameOverScreen::SetupIfFortunePathAvailable() {
    // The comparison is strict: with a minimum of 10, the path first appears when the highest
    // unlocked level is 11.
    if (QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH < GlobalVariables::HighestUnlockedLevel)
        StartRoutine(SetupFortunePath());
    else
        ShowButtons();
}

// Shows the path as it stood before this win, then fills one more unit over a second.
// InitFortunePath has to come first, because the target is read back from the slider value it
// sets.
engine::Routine GameOverScreen::SetupFortunePath() {
    if (fortunePathObj) fortunePathObj->alpha = 1;
    InitFortunePath();
    co_await engine::NextFrame{};
    float filled = (fortunePath ? static_cast<float>(static_cast<int>(fortunePath->Value())) : 0.0f) + 1.0f;
    // The tween ends after this routine has returned, so filled is captured by value. If two
    // milestones were reached, filled is 3 and the element at index 2 is unlocked; a result beyond
    // the six elements unlocks none.
    auto finish = [this, filled] {
        int reached = static_cast<int>(filled) - 1;
        if (reached >= 0 && reached < 6 && fortunePathElements[reached]) fortunePathElements[reached]->SetUnlocked();
        CheckForFortunePathChest(ScreenServices::GetFortunePathProgress());
    };
    if (fortunePath)
        engine::ui::ValueTo(fortunePath, filled, 1.0f).OnComplete(finish);
    else
        finish();
}

// Numbers the milestones and hands out the markers from left to right. If the third and sixth
// numbers carry chests, marker 0 goes to index 2 and marker 1 to index 5; once both are used,
// further numbers are not checked.
void GameOverScreen::InitFortunePath() {
    int streak = ScreenServices::GetFortunePathProgress();
    auto numbers = ScreenRules::FortuneMilestoneNumbers(streak);
    int placed = 0;
    for (int k = 0; k < 6; ++k) {
        if (fortunePathElements[k]) fortunePathElements[k]->SetLevelText(numbers[k]);
        if (placed < 2 && CheckIfRewardPressent(numbers[k], k, placed)) ++placed;
    }
    // Markers that no chest number claimed stay out of sight.
    for (int i = placed; i < 2; ++i)
        if (fortuneRewardIncator[i]) fortuneRewardIncator[i]->SetActive(false);
    if (streak >= 1) {
        int reached = ScreenRules::FortuneReachedBefore(streak);
        InitMilestone(reached);
        if (fortunePath) fortunePath->SetValueWithoutNotify(static_cast<float>(reached));
    }
}

// Sets every element one way or the other, so no earlier look remains: with 2, indexes 0 and 1 are
// unlocked and 2 to 5 locked.
void GameOverScreen::InitMilestone(int alreadyUnlocked) {
    for (int k = 0; k < 6; ++k) {
        if (!fortunePathElements[k]) continue;
        if (k < alreadyUnlocked)
            fortunePathElements[k]->SetUnlocked();
        else
            fortunePathElements[k]->SetLocked();
    }
}

bool GameOverScreen::IsFortuneChestAvailable(int streakNum) const {
    return ScreenRules::FortuneChestAt(streakNum, FortuneChestKeys());
}

// More than a check: on a hit it also shows the marker, moves it over the milestone and records
// which marker belongs to the streak. It returns true even if marker or node is missing, so the
// caller still counts that marker as used.
bool GameOverScreen::CheckIfRewardPressent(int streakNum, int milestoneNum, int indicatorNum) {
    // A block below the first streak has no numbers to carry a chest.
    if (streakNum < 1 || !IsFortuneChestAvailable(streakNum)) return false;
    auto marker = fortuneRewardIncator[indicatorNum];
    auto node = fortunePathElements[milestoneNum];
    if (marker && node) {
        marker->SetActive(true);
        marker->Rect().SetWorldPosition(
            {node->GetObjectRef()->Rect().WorldPosition().x, marker->Rect().WorldPosition().y});
    }
    // An existing entry for the same streak is kept, so its first marker stays the chest's origin.
    assignedChest.try_emplace(streakNum, indicatorNum);
    return true;
}

// Last stop of the chain. With no chest to give, the buttons follow after a second; otherwise the
// event goes out and Callback_OnFortuneChestRewardClaimed brings them after the claim.
void GameOverScreen::CheckForFortunePathChest(int streakNum) {
    auto buttonsLater = [this] { QuillonUtils::DelayedCallback(Owner(), 1.0, [this] { ShowButtons(); }); };
    if (streakNum < 1 || !IsFortuneChestAvailable(streakNum) || !ScreenServices::HasChestManager()) {
        buttonsLater();
        return;
    }
    ScreenServices::PushChest(ChestType::FortunePathChest);
    if (ScreenServices::IsChestStackEmpty()) {
        buttonsLater();
        return;
    }
    // Reached once a chest is on the stack, so streaks without one leave no record.
    ScreenServices::Record("RecordFortunePathClaim");
    // A streak whose chest has no marker flies its chest from the path itself.
    engine::Ref<engine::Object> origin = fortunePath ? fortunePath->GetObjectRef() : GetObjectRef();
    if (auto found = assignedChest.find(streakNum); found != assignedChest.end() && fortuneRewardIncator[found->second])
        origin = fortuneRewardIncator[found->second];
    QuillEventHandler::TriggerEvent(
        EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST,
        EventSystem::PayloadTable{{"fortune_chest_rect", origin}, {"fortune_streak", streakNum}});
}

void GameOverScreen::Callback_OnLevelChestRewardClaimed(const EventSystem::Payload&) {
    StartJourneyRoutine();
}

void GameOverScreen::CallBack_ShowJourneyChest(const EventSystem::Payload&) {
    StartJourneyRoutine();
}

// Resumes the chain where TriggerJourneyChest paused it; the payload is not read.
void GameOverScreen::Callback_OnJourneyChestRewardClaimed(const EventSystem::Payload&) {
    SetupIfFortunePathAvailable();
}

void GameOverScreen::Callback_OnFortuneChestRewardClaimed(const EventSystem::Payload&) {
    QuillonUtils::DelayedCallback(Owner(), 1.0, [this] { ShowButtons(); });
}

}  // namespace Quillon
