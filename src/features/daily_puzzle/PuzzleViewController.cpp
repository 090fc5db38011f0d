/*
 * Drives the play panel from three events: a date chosen in the calendar, the states of a video,
 * and the end of the month's puzzles. A valid date is stored in `selectedDate`, and the button
 * text, the video mark and the level key are worked out from it in turn. A tap reads the video
 * mark to decide whether a video comes first; `playingAdd` and `rewardRecivied` then carry the
 * state from that tap to the video's end. Both the tap and the video's end open the level through
 * StartGamePlay, which does nothing without a chosen day.
 */
#include "features/daily_puzzle/PuzzleViewController.h"

#include "board/grid/GridManager.h"
#include "economy/home/ScreenTransition.h"
#include "engine/storage/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/daily_puzzle/CalendarDateItem.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/widgets/QuillonButton.h"
#include "services/ads/AdMediationManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;
using M = PuzzleViewController;

namespace {

bool Unlocked() {
    // The comparison is strict: with an unlock level of 20, a highest level of 20 is still locked
    // and 21 is open. The locked button's text adds one to the unlock level for the same reason.
    return GlobalVariables::HighestUnlockedLevel > QuillonConfig::DAILY_PUZZLE_UNLOCK_LEVEL;
}

int DailyPuzzleCount() {
    if (PuzzleViewController::dailyPuzzleCount) return PuzzleViewController::dailyPuzzleCount();
    return GridManager::instance ? GridManager::instance->DailyPuzzleCount() : 0;
}

}  // namespace

void PuzzleViewController::OnEnable() {
    rewardRecivied = false;
    QuillEventHandler::AddListener(EventID::EVENT_ON_CALENDAR_DATE_SELECTED, {this, &M::OnCalendarDateSelected});
    QuillEventHandler::AddListener(EventID::EVENT_AD_STATE, {this, &M::Callback_On_Ad_State});
    QuillEventHandler::AddListener(EventID::EVENT_ON_ALL_PUZZLES_COMPLETED,
                                   {this, &M::Callback_On_All_Puzzles_Completed});
}

void PuzzleViewController::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_CALENDAR_DATE_SELECTED, {this, &M::OnCalendarDateSelected});
    QuillEventHandler::RemoveListener(EventID::EVENT_AD_STATE, {this, &M::Callback_On_Ad_State});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_ALL_PUZZLES_COMPLETED,
                                      {this, &M::Callback_On_All_Puzzles_Completed});
}

void PuzzleViewController::OnCalendarDateSelected(const EventSystem::Payload& arg) {
    auto date = SelectedDateOf(arg);
    // A payload without a valid date leaves the previous choice and the button as they were.
    if (!date || !date->IsValid()) return;
    selectedDate = date->Date();
    hasSelectedDate = true;
    DailyPuzzleData::SelectDate(selectedDate);
    // This call and the next two read `selectedDate`, so they must come after it is set.
    UpdatePlayBtnView();
    CanShowPlayAds();
    AssignPuzzle();
    if (playBtn) playBtn->GetObjectRef()->SetActive(true);
    if (comeBackText) comeBackText->GetObjectRef()->SetActive(false);
}

void PuzzleViewController::UpdatePlayBtnView() {
    const bool unlocked = Unlocked();
    if (playBtn) {
        playBtn->SetInteractable(unlocked);
        // The game's buttons do not tint when switched off; a locked one is drawn grey so it asks no tap.
        if (auto plate = playBtn->GetObject().Get<engine::ui::Image>()) plate->greyscale = !unlocked;
    }
    if (!playBtnTxt) return;
    if (unlocked)
        playBtnTxt->SetText(DailyPuzzleRules::PlayText(selectedDate.month, selectedDate.day));
    else
        playBtnTxt->SetText("Unlocks at level " + std::to_string(QuillonConfig::DAILY_PUZZLE_UNLOCK_LEVEL + 1));
}

void PuzzleViewController::CanShowPlayAds() {
    const auto today = engine::Clock::LocalNow();
    const bool isToday = selectedDate.day == today.day && selectedDate.month == today.month;
    // The mark is also state: OnClickPlayPuzzle asks for a video only while this object is active,
    // so changing its visibility changes what a tap does.
    if (watchAdImg) watchAdImg->SetActive(!isToday && Unlocked());
}

void PuzzleViewController::AssignPuzzle() {
    auto key = DailyPuzzleRules::PuzzleKey(selectedDate.day, DailyPuzzleCount());
    // An empty key leaves the previously assigned level in place.
    if (!key.empty()) GlobalVariables::CurrentDailyPuzzleKey = key;
}

void PuzzleViewController::OnClickPlayPuzzle() {
    if (!Unlocked() || !hasSelectedDate) return;
    if (watchAdImg && watchAdImg->ActiveSelf() && !playingAdd) {
        // Set before the video is requested, because Callback_On_Ad_State drops every state while
        // this is false, even one raised during the request.
        playingAdd = true;
        auto* ads = AdMediationManager::adMediationManager;
        // Without a video to show, the day is played at once; the next tap then needs none either.
        if (ads && ads->ShowRewardedAd(AdPlayedPage::daily_old)) return;
        StartGamePlay();
        return;
    }
    StartGamePlay();
}

void PuzzleViewController::Callback_On_Ad_State(const EventSystem::Payload& arg) {
    if (!playingAdd) return;
    const auto* data = std::any_cast<AdEventData>(&arg);
    if (!data) return;
    switch (data->adEvent) {
        case AdEvent::REWARDED_RECEIVE_REWARD:
        case AdEvent::REWARDED_FAILED_TO_DISPLAY: rewardRecivied = true; break;
        // The level opens here and not at the reward, so it waits until the video is gone. A video
        // dismissed without a reward only clears the flags, and the next tap asks for a video
        // again.
        case AdEvent::REWARDED_DISMISSED:
            if (rewardRecivied) StartGamePlay();
            playingAdd = false;
            rewardRecivied = false;
            break;
        default: break;
    }
}

void PuzzleViewController::StartGamePlay() {
    if (!hasSelectedDate) return;
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    GlobalVariables::ifPreviousGameDailyPuzzle = true;
    if (auto transition = ScreenTransition::Ensure()) transition->OpenScreen(Window::Gameplay);
}

void PuzzleViewController::Callback_On_All_Puzzles_Completed(const EventSystem::Payload& arg) {
    // Stays false when the payload is no table, lacks the key or holds something other than a
    // bool; the text for a finished month is then shown.
    bool thisMonth = false;
    if (const auto* table = std::any_cast<EventSystem::PayloadTable>(&arg)) {
        auto found = table->find("puzzles_completed_this_month");
        if (found != table->end())
            if (const auto* value = std::any_cast<bool>(&found->second)) thisMonth = *value;
    }
    // A month with nothing left to play has no selected day.
    hasSelectedDate = false;
    if (playBtn) playBtn->GetObjectRef()->SetActive(false);
    if (comeBackText) {
        comeBackText->SetText(thisMonth ? "Come back tomorrow for next puzzle"
                                        : "All puzzles are completed for this month");
        comeBackText->GetObjectRef()->SetActive(true);
    }
}

}  // namespace Quillon
