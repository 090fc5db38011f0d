/*
 * Adds up frame time while a running flag is set and shows the sum on a label. Game events, keys
 * and buttons all end in the same few methods, which reset the sum, flip the flag or copy the
 * label's text. The listeners are held from OnEnable to OnDisable, so both lists must be changed
 * together.
 */
#include "devtools/ManualStopwatch.h"

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

// Minutes are not split off: 75.5 seconds reads "75.50".
std::string ManualStopwatch::Format(float seconds) {
    return fmt::format("{:.2f}", seconds);
}

void ManualStopwatch::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, {this, &ManualStopwatch::OnLevelStarted}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED, {this, &ManualStopwatch::OnSubLevelCompleted},
                                   5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED, {this, &ManualStopwatch::OnLevelCompleted}, 5);
    // The returned id is kept because OnDisable needs it to take this listener off again.
    keyListener_ = engine::ui::EventSystem::Current().onKey.Add(
        [this](const engine::ui::KeyEvent& event) { OnKey(event); }, GetObjectRef());
}

void ManualStopwatch::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED, {this, &ManualStopwatch::OnLevelStarted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                      {this, &ManualStopwatch::OnSubLevelCompleted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED, {this, &ManualStopwatch::OnLevelCompleted});
    engine::ui::EventSystem::Current().onKey.Remove(keyListener_);
    keyListener_ = 0;
}

void ManualStopwatch::Start() {
    if (stopWatchText) stopWatchText->SetText("0.00");
}

void ManualStopwatch::Update() {
    // While stopped, neither the sum nor the label changes, so the last time stays readable and
    // can still be copied.
    if (!startStopWatch) return;
    currentTime += engine::Time::DeltaTime();
    Show();
}

void ManualStopwatch::OnKey(const engine::ui::KeyEvent& event) {
    if (event.key == "Space")
        StopManualStopWatch();
    else if (event.key == "C" || event.key == "c")
        CopyButton();
}

void ManualStopwatch::Show() {
    if (stopWatchText) stopWatchText->SetText(Format(currentTime));
}

// Starts from zero, so the start button after a stop begins a new measurement and does not resume
// the old one.
void ManualStopwatch::Restart() {
    currentTime = 0;
    startStopWatch = true;
    Show();
}

void ManualStopwatch::StartManualStopWatch() {
    Restart();
}

void ManualStopwatch::StopManualStopWatch() {
    startStopWatch = false;
}

// Takes the text as shown, not currentTime, so 12.346 seconds is copied as "12.35".
void ManualStopwatch::CopyButton() {
    if (stopWatchText) engine::device::Device::Current().SetClipboardText(stopWatchText->Text());
}

void ManualStopwatch::OnLevelStarted(const EventSystem::Payload&) {
    Restart();
}

void ManualStopwatch::OnSubLevelCompleted(const EventSystem::Payload&) {
    // The copy has to come first: Restart puts the label back to zero, and that is what would
    // reach the clipboard.
    CopyButton();
    Restart();
}

void ManualStopwatch::OnLevelCompleted(const EventSystem::Payload&) {
    StopManualStopWatch();
    CopyButton();
}

}  // namespace Quillon
