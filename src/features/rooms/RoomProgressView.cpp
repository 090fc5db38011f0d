/*
 * Draws the room's progress from the save record, or the next-room panel once the reward flag is
 * set. Start and the refresh event both lead to the same redraw, which picks the panel, then
 * either sets the slider directly or hands it to a routine that eases it. The end of that routine,
 * or a count of zero, runs the stored callback and then raises the progress-done event. The
 * next-room button clears the flag before the handler switches rooms.
 */
#include "features/rooms/RoomProgressView.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/time/Time.h"
#include "features/rooms/RoomDecorHandler.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

// A flag that was never stored reads as 0, so the room counts as unclaimed.
bool Claimed() {
    return PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::room_reward_claimed, 0) == 1;
}

}  // namespace

void RoomProgressView::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_REFRESH_ROOM_PROGRESS,
                                   Callback(this, &RoomProgressView::RefreshRoomProgress));
}

void RoomProgressView::OnDisable() {
    // Built from the same object and method as in OnEnable, so that the removal matches the
    // listener added there.
    QuillEventHandler::RemoveListener(EventID::EVENT_REFRESH_ROOM_PROGRESS,
                                      Callback(this, &RoomProgressView::RefreshRoomProgress));
}

void RoomProgressView::Start() {
    ShowRoomsProgress({});
}

void RoomProgressView::RefreshRoomProgress(const EventSystem::Payload& /*args*/) {
    ShowRoomsProgress({});
}

std::pair<int, int> RoomProgressView::GetCurrentRoomProgress(const RoomFileData& record) const {
    return roomData ? roomData->Progress(record) : std::pair<int, int>{0, 0};
}

void RoomProgressView::ShowRoomsProgress(std::function<void()> onComplete) {
    if (!RoomDataManager::Instance) return;
    const auto& record = RoomDataManager::Instance->CurrentRoomFileData();
    if (Claimed()) {
        if (roomData && record.RoomId >= roomData->RoomCount()) {
            if (buttonImg && !greyButton.empty()) buttonImg->picture = greyButton;
            if (newroomText) newroomText->SetText("Coming Soon");
            if (button) button->SetInteractable(false);
        }
        if (currentRoomProgressPanel) currentRoomProgressPanel->SetActive(false);
        if (newRoomTextPanel) newRoomTextPanel->SetActive(true);
        return;
    }
    if (currentRoomProgressPanel) currentRoomProgressPanel->SetActive(true);
    if (newRoomTextPanel) newRoomTextPanel->SetActive(false);
    auto [done, total] = GetCurrentRoomProgress(record);
    // A room without items has a total of 0; the floor of 1 keeps the slider's range from being
    // empty.
    if (progressSlider) progressSlider->SetRange(0, static_cast<float>(std::max(total, 1)));
    if (onComplete) OnAnimationDone = std::move(onComplete);
    if (progressText) progressText->SetText(fmt::format("{0}/{1}", done, total));
    if (currentRoomNo) currentRoomNo->SetText(fmt::format("ROOM{0}", record.RoomId));
    // A fill still running from an earlier call would write to the same slider and report done a
    // second time.
    StopRoutine(filling_);
    if (done > 0) {
        if (showProgressAnimation && progressSlider)
            filling_ = StartRoutine(AnimateProgress(static_cast<float>(done)));
        else if (progressSlider)
            progressSlider->SetValue(static_cast<float>(done));
        return;
    }
    // With nothing done there is nothing to animate, so the report goes out at once.
    if (progressSlider) progressSlider->SetValue(0);
    ProgressDone();
}

void RoomProgressView::ProgressDone() {
    if (OnAnimationDone) OnAnimationDone();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ROOM_PROGRESS_DONE);
}

engine::Routine RoomProgressView::AnimateProgress(float endVal) {
    co_await engine::WaitForSeconds{kPause};
    float t = 0;
    while (true) {
        // The slider can be gone after any wait, so it is checked on every pass; the routine then
        // ends without a report.
        if (!progressSlider) co_return;
        if (t >= 1) {
            co_await engine::WaitForSeconds{kPause};
            ProgressDone();
            co_return;
        }
        float value = progressSlider->Value();
        if (endVal == 0 || value == endVal) {
            ProgressDone();
            co_return;
        }
        // At a loadSpeed of 1.5, t reaches 1 after about 0.67 seconds of summed frame time.
        t += engine::Time::DeltaTime() * loadSpeed;
        float step = std::clamp(curveLerp.Evaluate(t), 0.0f, 1.0f);
        // Each step covers a share of the distance still left: with a step of 0.5, going from 2 to
        // 3 gives 2.5, then 2.75.
        float next = value + (endVal - value) * step;
        // Close enough is there, so the bar lands on the number it shows.
        if (std::abs(endVal - next) < 0.01f) next = endVal;
        progressSlider->SetValue(next);
        co_await engine::WaitForSeconds{kStep};
    }
}

void RoomProgressView::OnClickNextRoom() {
    auto handler = RoomDecorHandler::Instance;
    if (!handler || !handler->CanAdvance()) return;
    // Cleared only after CanAdvance has passed, so at the last room the claimed state stays.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::room_reward_claimed, 0);
    handler->SetNewRoom();
}

}  // namespace Quillon
